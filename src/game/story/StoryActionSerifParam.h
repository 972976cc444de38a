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

// Types the characters of `pure` (a line without its tags) from `count` up to `target` onto
// `shown`, opening each tag where it starts and closing it where it ends. Returns the end tags of
// what is still open after the last typed character, to be shown after `shown`.
std::string TypeSerif(const std::u32string& pure, const std::vector<RichText>& tags, int& count, int target,
                      std::string& shown);

}  // namespace Zelvin::Game::Story::Default
