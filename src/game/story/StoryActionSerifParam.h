#pragma once

#include <string>
#include <vector>

#include "ui/RichTextTags.h"

namespace Zelvin::Game::Story::Default {

// One paired tag of a line: the same splitter serves the story and the typed texts of the pages.
using RichText = ::RichTextTag;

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
