#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Practice {

inline constexpr std::string_view GAME_TEMPLATE = "page/game/index/MainContent";
inline constexpr std::string_view GAME_RESULT_TEMPLATE = "page/game/result/MainContent";

// The stage (figures) over the background, the HUD over it: turn counter, board, guide, pause
// and speed buttons, the five card buttons along the bottom, and the end mask over everything.
void BuildGame(Engine::GameObject& root);
// A plain stand-in of the result screen until it is built: the page the end mask leads to.
void BuildGameResult(Engine::GameObject& root);
void RegisterPracticeTemplates();

}  // namespace Page::Practice
