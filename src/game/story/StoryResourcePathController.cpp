/*
 * Rewrites the image cells of a story row into bundle paths. ReworkDTO copies the row, then passes
 * the character, front image and background cells through storyResourcePath with the prefix for
 * their kind. The prefix depends on the storyType of the current StoryManager, so that must be set
 * before the hooks run.
 */
#include "story/StoryResourcePathController.h"

#include "story/StoryManager.h"

namespace Zelvin::Game::Story {

namespace {

// Exists is asked first, because Instance would create a player merely to read its type.
bool IsTutorial() {
    return StoryManager::Exists() && StoryManager::Instance()->storyType == EnumList::StoryType::TUTORIAL;
}

}  // namespace

// Cuts the cell at its first dot and uses the name as both folder and file: "abc.png" with
// "partial/textures/bg/story/" gives "partial/textures/bg/story/abc/abc". A cell without a dot is
// used whole. An empty cell stays empty, so a row without an image does not gain a path.
std::string StoryResourcePathController::storyResourcePath(std::string_view prefix, std::string_view cell) {
    if (cell.empty()) return {};
    const std::string_view name = cell.substr(0, cell.find('.'));
    std::string path(prefix);
    path.append(name).append("/").append(name);
    return path;
}

const std::string& StoryResourcePathController::PrefixMember() const {
    return IsTutorial() ? _tutorial_prefix_member : _prefix_member;
}
const std::string& StoryResourcePathController::PrefixBg() const {
    return IsTutorial() ? _tutorial_prefix_bg : _prefix_bg;
}
const std::string& StoryResourcePathController::PrefixFrontImg() const {
    return IsTutorial() ? _tutorial_prefix_frontImg : _prefix_frontImg;
}

// The whole row is copied first, since the caller reuses outData between rows and would otherwise
// see old fields. Run it once per row: a finished path has no extension left to cut and would be
// wrapped in the prefix again.
void StoryResourcePathController::ReworkDTO(const ::DTO::DTODefaultStory& inData,
                                            ::DTO::DTODefaultStory& outData) {
    outData = inData;
    for (std::string* cell : {&outData.chara1Img, &outData.chara2Img, &outData.chara3Img, &outData.chara4Img,
                              &outData.chara5Img}) {
        *cell = storyResourcePath(PrefixMember(), *cell);
    }
    outData.frontImg = storyResourcePath(PrefixFrontImg(), outData.frontImg);
    outData.bg = storyResourcePath(PrefixBg(), outData.bg);
}

}  // namespace Zelvin::Game::Story
