#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelvin::Game::Story {

// Cell rules shared by the story controllers.
class StoryUtil {
public:
    // "a/b/c.png" gives the bundle "a/b" and the asset "c" ("c.png" with the extension); a path
    // without "/" gives an empty bundle name.
    static void DevidePath(std::string_view fullpath, bool withExtension, std::string& bundleName,
                           std::string& assetName);
    // The pieces between "|", empty ones dropped (select, goTo, selectRewardId, fontImgXy).
    static std::vector<std::string> SplitList(std::string_view cell);
    // The pieces between "|", empty ones kept (zoom).
    static std::vector<std::string> SplitKeepEmpty(std::string_view cell);
};

}  // namespace Zelvin::Game::Story
