#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Practice {

inline constexpr std::string_view GAME_TEMPLATE = "page/game/index/MainContent";

// The stage (figures) over the background, the HUD over it: turn counter, board, guide, pause
// and speed buttons, the five card buttons along the bottom, and the end mask over everything.
void BuildGame(Engine::GameObject& root);
void RegisterPracticeTemplates();

}  // namespace Page::Practice
