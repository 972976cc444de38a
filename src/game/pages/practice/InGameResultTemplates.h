#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Practice {

inline constexpr std::string_view GAME_RESULT_TEMPLATE = "page/game/result/MainContent";
inline constexpr std::string_view TUTORIAL_GAME_RESULT_TEMPLATE = "page/tutorial/game_result/MainContent";
inline constexpr std::string_view TUTORIAL_GAME_TEMPLATE = "page/tutorial/game/MainContent";

// The result: the stage background, the five steps over it (player, level-up, cards,
// characters, missions) each over the whole screen, End and Retry, the AP cost and the
// event-point popup's template.
void BuildGameResult(Engine::GameObject& root);
// The guided play's result holds the result screen as it is, made from its template.
void BuildTutorialGameResult(Engine::GameObject& root);
// The guided play: its root, which makes the play screen under it.
void BuildTutorialGame(Engine::GameObject& root);
// The held page made from `prefab` under `host`, in place and shown; null without a prefab.
Engine::GameObject* PlaceHeldPage(Engine::GameObject* prefab, Engine::GameObject& host);
void RegisterInGameResultTemplates();

}  // namespace Page::Practice
