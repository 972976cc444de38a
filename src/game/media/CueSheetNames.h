#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace Zelvin::Game::Sound {

// The cue sheets and cues the game's code names itself, in one place so that the content build
// can refuse a content that lacks one. Master rows name the rest.
struct CueSheetNames {
    // Music outside play, built in for the title and downloaded for home.
    static constexpr const char* OUTGAME = "outgame";
    static constexpr const char* OUTGAME_BGM = "mypage";
    static constexpr const char* GAME_SE = "game_se";
    static constexpr const char* INGAME = "ingame";

    static constexpr const char* TITLE_CALL_SHEET = "00_gameTop";
    static constexpr int TITLE_CALL_COUNT = 15;
    // The series skips its ninth character.
    static constexpr std::array<const char*, TITLE_CALL_COUNT> TITLE_CALLS = {
        "901104", "902104", "903104", "904104", "905104", "906104", "907104", "908104",
        "910104", "911104", "912104", "913104", "914104", "915104", "916104"};

    // The effects buttons play by cue name alone.
    static constexpr std::array<const char*, 4> BUTTON_SOUNDS = {"top", "common_tap", "common_yes",
                                                                 "common_no"};

    static constexpr const char* INTRODUCTION = "01_introduction";
    static constexpr const char* LOGIN_BONUS = "09_loginBonus";

    // "02_mypage" and the character id with at least two digits.
    [[nodiscard]] static std::string HomeVoiceSheet(int charaId) { return Format("02_mypage%02d", charaId); }
    // A character's profile introduction: voice line 067.
    [[nodiscard]] static std::string IntroductionCue(int charaId) { return Format("9%02d067", charaId); }

private:
    static std::string Format(const char* pattern, int charaId) {
        char text[32];
        std::snprintf(text, sizeof text, pattern, charaId);
        return text;
    }
};

}  // namespace Zelvin::Game::Sound
