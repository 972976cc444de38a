#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Payment/PaymentRecords.h"
#include "Time/DateTime.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::Purchase {

// One product row of the purchase page: its banner, name and price, and for a limited offer the
// time and count left. A tap starts the page's purchase flow for its product.
class PurchaseItem : public Engine::Copyable<PurchaseItem, Engine::Behaviour> {
public:
    static constexpr const char* BANNER_FOLDER = "partial/textures/banner/shop/";
    static constexpr const char* PRICE_MARK = "[:value1]";

    Engine::ObjectRef<ButtonBase> _purchaseButton;
    Engine::ObjectRef<Engine::Image> _productImage;
    Engine::ObjectRef<Engine::GameObject> _limited;
    Engine::ObjectRef<Engine::Text> _limitedQuantity, _limitedValue, _limitedText;
    Engine::ObjectRef<Engine::GameObject> _noLimited;
    Engine::ObjectRef<Engine::Text> _noLimitedQuantity, _noLimitedValue;
    int _index = 0;

    // Fills the row from PurchaseState::productList[index] and binds its button.
    void Initialize(int index);

    // The banner's bundle: the id without a leading run of lower-case letters and dots and the
    // underscore after it, under BANNER_FOLDER.
    [[nodiscard]] static std::string BannerPath(const std::string& storeProductId);
    // "残り: ", the time left to the product's end (when it has one) and the count left.
    [[nodiscard]] static std::string LimitedText(const Platform::Payment::Product& product,
                                                 Engine::DateTime now);
    // `templateText` with the price in place of "[:value1]".
    [[nodiscard]] static std::string PriceText(const std::string& templateText, double price);

    static constexpr auto REFS = Engine::Refs(
        &PurchaseItem::_purchaseButton, &PurchaseItem::_productImage, &PurchaseItem::_limited,
        &PurchaseItem::_limitedQuantity, &PurchaseItem::_limitedValue, &PurchaseItem::_limitedText,
        &PurchaseItem::_noLimited, &PurchaseItem::_noLimitedQuantity, &PurchaseItem::_noLimitedValue);

private:
    void LoadBanner(const std::string& storeProductId);
};

}  // namespace Page::Purchase
