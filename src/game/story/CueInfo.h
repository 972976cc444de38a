#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelvin::Game::Story {

// A sound cell (se, voice, bgm): split at "/" or "\", empty pieces dropped; one piece is a cue,
// two are a cue sheet and a cue, any other count is no sound.
struct CueInfo {
    std::string cueSheet;
    std::string cueName;

    static std::optional<CueInfo> FromCell(std::string_view cell);

    bool operator==(const CueInfo&) const = default;
};

}  // namespace Zelvin::Game::Story
