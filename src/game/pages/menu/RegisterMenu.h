#pragma once

namespace Page {

// The menu, item list and settings pages, and the menu's data-transfer body.
void RegisterMenu();

}  // namespace Page
