#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gacha {

inline constexpr std::string_view TUTORIAL_GALLAN_SELECT_TEMPLATE = "page/tutorial/gallan_select/MainContent";
// The reveal of the chosen character's card, in seconds.
inline constexpr float REWARD_REVEAL_SECONDS = 1.5f;

// The character choice: the profile pager (made when the page opens) and, above it, the reward
// card's frame with its reveal.
void BuildTutorialGallanSelect(Engine::GameObject& root);

}  // namespace Page::Gacha
