#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::LoginBonus {

inline constexpr std::string_view LOGIN_BONUS_TEMPLATE = "page/loginbonus/MainContent";

// The page with its four panel templates (daily, limited, beginner, birthday), each with its day
// cell and, for the limited and birthday panels, the reward popup's body.
void BuildLoginBonus(Engine::GameObject& root);
void RegisterLoginBonusTemplate();

}  // namespace Page::LoginBonus
