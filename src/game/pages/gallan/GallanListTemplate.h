#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

// The page bundles' assets name these templates.
inline constexpr std::string_view GALLAN_LIST_TEMPLATE = "page/gallan_list/MainContent";

// The team tabs across the top, one team's panel under them: its name picture and its
// characters in a row, each with a badge corner.
void BuildGallanList(Engine::GameObject& root);

}  // namespace Page::Gallan
