/*
 * Resolves the picture name of a shop item in one place and applies it as a framed or a plain
 * sprite, doing nothing without an image.
 */
#include "pages/shop/ShopStaticClass.h"

#include "app/AC.h"
#include "model/IconMaker.h"

namespace Page::Shop {

std::string ShopStaticClass::ImageName(const DTO::DTOShopItem& item) {
    if (!item.thumbnail.empty()) return item.thumbnail;
    return IconMaker::GetImageName(item.assetId1, item.referenceId1);
}

void ShopStaticClass::SetShopItemIcon(Engine::Image* image, const DTO::DTOShopItem& item) {
    if (image) AC::SetSprite(AC::SpriteType::Icon, ImageName(item), image);
}

// Uses the same name as the framed icon; just the sprite type differs.
void ShopStaticClass::SetShopItemNonFrameIcon(Engine::Image* image, const DTO::DTOShopItem& item) {
    if (image) AC::SetSprite(AC::SpriteType::Item, ImageName(item), image);
}

}  // namespace Page::Shop
