#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

inline constexpr std::string_view GALLAN_MEMORY_TEMPLATE = "page/gallan/MainContent";

// The carousel on the left with its arrows, the favourite and profile buttons under it; on the
// right the name, the love gauge, the line, the love stories and the four list buttons.
void BuildGallanMemory(Engine::GameObject& root);

}  // namespace Page::Gallan
