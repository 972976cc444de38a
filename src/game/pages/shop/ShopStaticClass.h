#pragma once

#include <string>

#include "masterdata/records/DTOShopItem.h"

namespace Engine {
class Image;
}

namespace Page::Shop {

// The icon rules of a shop item: its thumbnail, or the icon of its first reward.
class ShopStaticClass {
public:
    ShopStaticClass() = delete;

    [[nodiscard]] static std::string ImageName(const DTO::DTOShopItem& item);
    // With the icon frame.
    static void SetShopItemIcon(Engine::Image* image, const DTO::DTOShopItem& item);
    static void SetShopItemNonFrameIcon(Engine::Image* image, const DTO::DTOShopItem& item);
};

}  // namespace Page::Shop
