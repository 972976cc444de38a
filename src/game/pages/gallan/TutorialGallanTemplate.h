#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

inline constexpr std::string_view TUTORIAL_GALLAN_LIST_TEMPLATE = "page/tutorial/gallan_list/MainContent";
inline constexpr std::string_view TUTORIAL_GALLAN_TEMPLATE = "page/tutorial/gallan/MainContent";

// The tutorial pages hold the roster and the memory page as they are, made from their templates.
void BuildTutorialGallanList(Engine::GameObject& root);
void BuildTutorialGallan(Engine::GameObject& root);

}  // namespace Page::Gallan
