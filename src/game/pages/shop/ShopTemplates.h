#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Components {
class CharacterConciergeView;
}

namespace Page::Shop {

// The page bundles' assets name these templates.
inline constexpr std::string_view SHOP_TOP_TEMPLATE = "page/shop/MainContent";
inline constexpr std::string_view SHOP_ITEM_TEMPLATE = "page/shop/item/MainContent";

// An inactive concierge view (picture, name and line) under `parent`, for the pages to copy.
Components::CharacterConciergeView* BuildConciergeView(Engine::GameObject& parent);

void RegisterShopTemplates();

}  // namespace Page::Shop
