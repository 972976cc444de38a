#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Menu {

// The "menu" page bundle's asset names this template.
inline constexpr std::string_view MENU_TEMPLATE = "page/menu/MainContent";

// The menu at 1136 × 640 between the header and the footer: one button per entry, and the two
// legal popup bodies.
void BuildMenu(Engine::GameObject& root);
void RegisterMenuTemplate();

}  // namespace Page::Menu
