#pragma once

#include <string_view>

#include "Core/GameObject.h"
#include "Math/Vector.h"

namespace Components {
class CharacterConciergeView;
}

namespace Page::Shop {

// The page bundles' assets name these templates.
inline constexpr std::string_view SHOP_TOP_TEMPLATE = "page/shop/MainContent";
inline constexpr std::string_view SHOP_ITEM_TEMPLATE = "page/shop/item/MainContent";

// The M popup frame's body area, the S frame's, and the width of the pages' lists.
inline constexpr Engine::Vector2 POPUP_BODY_M{900.0f, 300.0f};
inline constexpr Engine::Vector2 POPUP_BODY_S{700.0f, 280.0f};
inline constexpr float LIST_WIDTH = 960.0f;

// Hides a part made for the pages to copy.
template <class T>
T* Hidden(Engine::GameObject& object, T* component) {
    object.SetActive(false);
    return component;
}

// An inactive concierge view (picture, name and line) under `parent`, for the pages to copy.
Components::CharacterConciergeView* BuildConciergeView(Engine::GameObject& parent);

void RegisterShopTemplates();

}  // namespace Page::Shop
