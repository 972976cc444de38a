#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Practice {

inline constexpr std::string_view GAME_TEMPLATE = "page/game/index/MainContent";
// What the cut-in and skill background bundles of every character hold.
inline constexpr std::string_view CUT_IN_TEMPLATE = "page/game/cutin/SkillCutIn";
inline constexpr std::string_view SKILL_BG_TEMPLATE = "page/game/skill_bg/SkillBgObject";
// The event rehearsal band of every raid level.
inline constexpr std::string_view BAND_TEMPLATE = "page/game/band/EventEmergency";

// The stage (figures) over the background, the HUD over it: turn counter, board, guide, pause
// and speed buttons, the five card buttons along the bottom, and the end mask over everything.
void BuildGame(Engine::GameObject& root);
void RegisterPracticeTemplates();

}  // namespace Page::Practice
