#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::ItemList {

// The "itemlist" page bundle's asset names this template.
inline constexpr std::string_view ITEMLIST_TEMPLATE = "page/itemlist/MainContent";

// The list of rows of five icons on the left, the selected entry's detail on the right.
void BuildItemListPage(Engine::GameObject& root);
void RegisterItemListTemplate();

}  // namespace Page::ItemList
