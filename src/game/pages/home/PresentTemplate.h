#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::PresentBox {

// The "present" page bundle's asset names this template: the body of the present box popup.
inline constexpr std::string_view PRESENT_TEMPLATE = "page/present/MainContent";
// The history popup's body, part of the same page bundle.
inline constexpr std::string_view HISTORY_TEMPLATE = "page/present/PresentHistory";
inline constexpr std::string_view SORT_TEMPLATE = "page/present/PresentSort";

// The present box body inside a size L popup: the filter, order and history buttons over the
// list of presents (rows of 120), and the text shown when nothing waits.
void BuildPresentBox(Engine::GameObject& root);
void RegisterPresentTemplate();

}  // namespace Page::PresentBox
