/*
 * Declares the row hook that turns image names into bundle paths, with one prefix for each image
 * kind and a second set for tutorial stories. The Prefix methods choose between the sets at the
 * time of the call, and ReworkDTO applies the result.
 */
#pragma once

#include <string>
#include <string_view>

#include "story/CustomStoryDTOController.h"

namespace Zelvin::Game::Story {

// Row hook: the image cells of a row become bundle paths (abc.png → <prefix>abc/abc).
class StoryResourcePathController : public CustomStoryDTOController {
public:
    // Each prefix must end in a slash, because the name is appended to it directly. The ordinary
    // and tutorial defaults are equal, so the choice shows only when one of a pair is changed.
    std::string _prefix_member = "partial/textures/member/story/";
    std::string _tutorial_prefix_member = "partial/textures/member/story/";
    std::string _prefix_bg = "partial/textures/bg/story/";
    std::string _tutorial_prefix_bg = "partial/textures/bg/story/";
    std::string _prefix_frontImg = "initial/page/story/frontobj/";
    std::string _tutorial_prefix_frontImg = "initial/page/story/frontobj/";

    void ReworkDTO(const ::DTO::DTODefaultStory& inData, ::DTO::DTODefaultStory& outData) override;

    [[nodiscard]] static std::string storyResourcePath(std::string_view prefix, std::string_view cell);
    [[nodiscard]] const std::string& PrefixMember() const;
    [[nodiscard]] const std::string& PrefixBg() const;
    [[nodiscard]] const std::string& PrefixFrontImg() const;
};

}  // namespace Zelvin::Game::Story
