#pragma once

#include <string>
#include <vector>

namespace Zelvin::Game::Story::Default {

// One paired tag of a line; the positions count code points of the pure line.
struct RichText {
    std::string startTag;  // the whole opening tag, e.g. <color=#ff0000>
    std::string endTag;    // </color>
    int startTagPos = 0;   // the first character inside the tag
    int endTagPos = 0;     // just after the last character inside the tag

    bool operator==(const RichText&) const = default;
};

// The parameter of one message action.
struct StoryActionSerifParam {
    std::string name;
    std::string serif;       // placeholders and line breaks replaced, tags still inside
    std::string pure_serif;  // serif without its paired tags
    int effect = 0;
    std::vector<RichText> richTextTags;
    std::string boxImage;
    std::string nameBoxImage;

    // Splits the paired tags off serif into pure_serif and richTextTags. A "<" without a pair
    // stays as a character; a tag around nothing is dropped.
    void buildPureStringFromOriginal();
};

}  // namespace Zelvin::Game::Story::Default
