#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOShopItem.h"

namespace Page::Shop {

class ShopItemListIcon;

// One row of the item shop: up to three tiles.
class ShopView : public Engine::Copyable<ShopView, Platform::Scroller::CellView> {
public:
    static constexpr int ITEMS_PER_ROW = 3;

    Engine::ObjectRef<ShopItemListIcon> _shopItemListIcon;

    void Create(const std::vector<DTO::DTOShopItem>& items, int index, std::function<void()> action);

    static constexpr auto REFS = Engine::Refs(&ShopView::_shopItemListIcon);
};

}  // namespace Page::Shop
