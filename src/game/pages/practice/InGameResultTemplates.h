#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Practice {

inline constexpr std::string_view GAME_RESULT_TEMPLATE = "page/game/result/MainContent";

// The result: the stage background, the five steps over it (player, level-up, cards,
// characters, missions) each over the whole screen, End and Retry, the AP cost and the
// event-point popup's template.
void BuildGameResult(Engine::GameObject& root);
void RegisterInGameResultTemplates();

}  // namespace Page::Practice
