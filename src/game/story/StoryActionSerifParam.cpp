/*
 * Prepares a line for typing and adds its characters step by step, keeping the tags balanced at
 * each stop.
 */
#include "story/StoryActionSerifParam.h"

#include <algorithm>

#include "Text/Utf8.h"

namespace Zelvin::Game::Story::Default {

void StoryActionSerifParam::buildPureStringFromOriginal() {
    pure_serif = Engine::Utf8::Encode(SplitRichTextTags(serif, richTextTags));
}

std::string TypeSerif(const std::u32string& pure, const std::vector<RichText>& tags, int& count, int target,
                      std::string& shown) {
    target = std::min(target, static_cast<int>(pure.size()));
    std::string closing;
    for (; count < target; ++count) {
        std::string openings;
        std::string closings;
        for (const auto& tag : tags) {
            if (tag.startTagPos > count) continue;
            if (tag.startTagPos == count) openings += tag.startTag;
            if (tag.endTagPos == count) {
                // Later tags close first, so a tag opened inside another ends before it.
                closings.insert(0, tag.endTag);
            } else if (count + 1 == target && tag.endTagPos > count) {
                closing.insert(0, tag.endTag);
            }
        }
        // End tags go before start tags, so a tag that ends where the next one starts does not
        // enclose it.
        shown += closings;
        shown += openings;
        Engine::Utf8::Append(shown, pure[static_cast<std::size_t>(count)]);
    }
    return closing;
}

}  // namespace Zelvin::Game::Story::Default
