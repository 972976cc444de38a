#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Mypage {

// The home page's bundle asset names this template.
inline constexpr std::string_view MYPAGE_TEMPLATE = "page/mypage/MainContent";

// Lays the home page out at 1136 × 640: the banner pager at the top left, the favourite
// character on the right, the menu buttons with their badges along the bottom.
void BuildMypage(Engine::GameObject& root);
void RegisterMypageTemplate();

}  // namespace Page::Mypage
