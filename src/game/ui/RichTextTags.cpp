/*
 * Takes paired tags out of a text and records where each one stood. A pair is erased as soon as it
 * is found, and the search goes on from the same place.
 */
#include "ui/RichTextTags.h"

#include <algorithm>

#include "Text/Utf8.h"

std::u32string SplitRichTextTags(std::string_view text, std::vector<RichTextTag>& tags) {
    tags.clear();
    std::u32string pure = Engine::Utf8::Decode(text);
    std::size_t p = 0;
    while (true) {
        const std::size_t open = pure.find(U'<', p);
        if (open == std::u32string::npos) break;
        const std::size_t close = pure.find(U'>', open + 1);
        if (close == std::u32string::npos) {
            p = open + 1;
            continue;
        }
        const std::u32string startTag = pure.substr(open, close - open + 1);
        const std::u32string inner = startTag.substr(1, startTag.size() - 2);
        const std::u32string name = inner.substr(0, inner.find_first_of(U" ="));
        const std::u32string endTag = U"</" + name + U">";
        const std::size_t endPos = pure.find(endTag, close + 1);
        if (name.empty() || name.front() == U'/' || endPos == std::u32string::npos) {
            p = open + 1;
            continue;
        }
        // The end tag goes first, since erasing the start tag would shift endPos.
        pure.erase(endPos, endTag.size());
        pure.erase(open, startTag.size());
        const int start = static_cast<int>(open);
        const int end = static_cast<int>(endPos - startTag.size());
        // Earlier ends still count the characters just erased. Take ab with a b pair around both
        // letters and an i pair around the second: b first ends at 9, then the 3 and 4 characters
        // of the i tags bring it to 6 and 2.
        for (auto& earlier : tags) {
            if (earlier.endTagPos > start) {
                earlier.endTagPos -= static_cast<int>(startTag.size());
                if (earlier.endTagPos > end) earlier.endTagPos -= static_cast<int>(endTag.size());
            }
        }
        tags.push_back({Engine::Utf8::Encode(startTag), Engine::Utf8::Encode(endTag), start, end});
        p = open;
    }
    std::erase_if(tags, [](const RichTextTag& tag) { return tag.startTagPos >= tag.endTagPos; });
    return pure;
}
