#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Mypage {

inline constexpr std::string_view TUTORIAL_MYPAGE_TEMPLATE = "page/tutorial/mypage/MainContent";

// The tutorial home: a bare page naming the home screen's template, which it makes when it opens.
void BuildTutorialMypage(Engine::GameObject& root);

}  // namespace Page::Mypage
