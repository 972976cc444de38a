#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelvin::Game::Story::Default {

enum class SOUND_TYPE { SE = 0, VOICE = 1, BGM = 2 };

// One sound of a row. A sound cell (se, voice, bgm) is split at "/" or "\", empty pieces
// dropped; one piece is a cue, two are a cue sheet and a cue, any other count is no sound.
struct CueInfo {
    std::string cuesheet;
    std::string cue;
    SOUND_TYPE type = SOUND_TYPE::SE;

    static std::optional<CueInfo> FromCell(std::string_view cell, SOUND_TYPE type = SOUND_TYPE::SE);

    bool operator==(const CueInfo&) const = default;
};

}  // namespace Zelvin::Game::Story::Default
