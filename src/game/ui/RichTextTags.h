#pragma once

#include <string>
#include <string_view>
#include <vector>

// One paired tag of a text; the positions count code points of the text without its tags.
struct RichTextTag {
    std::string startTag;  // the whole opening tag, e.g. <color=#ff0000>
    std::string endTag;    // </color>
    int startTagPos = 0;   // the first character inside the tag
    int endTagPos = 0;     // just after the last character inside the tag

    bool operator==(const RichTextTag&) const = default;
};

// Splits the paired tags off `text`: returns the text without them and fills `tags`, outermost
// first. A "<" without a pair stays as a character; a tag around nothing is dropped.
std::u32string SplitRichTextTags(std::string_view text, std::vector<RichTextTag>& tags);
