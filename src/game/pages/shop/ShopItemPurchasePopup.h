/*
 * Holds the state and operations of the purchase dialog's body. Initialize fills the item, its
 * rewards and the host's buttons; CalcMaxPurchaseCount derives the blocking flags and the largest
 * count, and both the drawing and Purchase go by them. selectCount is the one count shared by
 * slider, step buttons, price text and request.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Math/Vector.h"
#include "UI/Event.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/Shop.h"
#include "ui/shop/ShopItemPurchasePopup.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class User;

namespace Page::Shop {

class ShopItem;

// The body of "アイテム購入確認": how many units the player may buy, a count chooser, and
// "shop/buy". A shortage offers the diamond purchase; a reward at its holding limit only closes.
class ShopItemPurchasePopup : public Engine::Copyable<ShopItemPurchasePopup, ::ShopItemPurchasePopup> {
public:
    using Callback = std::function<void()>;

    static constexpr int SHOP_ID = 3;
    // The most units one purchase may hold, and also the value used where another limit does not
    // apply.
    static constexpr int _defaultMaxPurchaseCount = 999;

    Engine::ObjectRef<Engine::GameObject> _background;
    Engine::ObjectRef<Engine::Transform> _contentFrame;
    Engine::ObjectRef<Engine::GameObject> _attention;
    Engine::ObjectRef<Engine::Text> _attentionText;
    Engine::ObjectRef<Engine::RectTransform> _diacountArea;
    Engine::ObjectRef<Engine::GameObject> _footerArea;
    Engine::ObjectRef<Engine::Image> _diaIcon;
    // Index 0 is for ordinary items, index 1 for those with isPaid == 1. A list too short for the
    // index leaves the icon unchanged.
    std::vector<std::shared_ptr<Engine::Sprite>> _diaSprites;
    Engine::ObjectRef<Engine::Text> _beforeDiamond;
    Engine::ObjectRef<Engine::Text> _afterDiamond;
    Engine::ObjectRef<Engine::Transform> _sliderArea;
    Engine::ObjectRef<Engine::Text> countText;
    Engine::ObjectRef<Engine::Slider> CountSlider;
    Engine::ObjectRef<ButtonBase> PrevButton;
    Engine::ObjectRef<ButtonBase> NextButton;
    Engine::ObjectRef<ShopItem> _shopItemTemplate;
    std::vector<Engine::ObjectRef<ButtonBase>> _buttonList;
    // Goes back to 1 whenever UpdateView reaches the chooser.
    int selectCount = 1;
    Engine::Vector2 _diaCountDefaultPos{0.0f, 67.0f};
    Engine::Vector2 _diaCountFooterPos{0.0f, -50.0f};
    Logic::Shop _shop;
    std::vector<Logic::Shop::Asset> _assets;
    DTO::DTOShopItem _item{};
    bool _purchasable = true;
    // Paid diamonds alone for an item with isPaid == 1, otherwise the total; 0 without a player.
    int _totalDiamond = 0;
    bool _isHaveMax = false;
    bool _isDialack = false;
    // Set only when CalcMaxPurchaseCount finds a purchase possible; a blocked result leaves the
    // earlier value in place, so check _purchasable first.
    int _maxPurchaseCount = 0;
    Callback _purchaseCallback;

    void Initialize(int masterId, const std::vector<Engine::ObjectRef<ButtonBase>>& buttonList,
                    std::function<void()> purchaseCallback) override;
    void Purchase(std::function<void()> callback) override;
    void UpdateView();
    [[nodiscard]] int LimitCount(const Logic::Shop::Asset& asset) const;
    void CalcMaxPurchaseCount();
    [[nodiscard]] int DiaBuyItemCount(int totalDiamond) const;
    void SliderInitialize();
    void GetSlider(int step);
    void SetSliderValue();
    void ShowRowAttentionPopup();
    void Complete(std::shared_ptr<User> newUser);
    [[nodiscard]] int PurchaseNum() const { return selectCount; }
    // Whether a "shop/buy" of this popup is on its way (a second tap then sends nothing).
    [[nodiscard]] bool IsSending() const { return _sending; }

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SetButton(std::size_t index, const char* title, bool shown);

    // Weak, so the popup does not keep a replaced player alive. It also tells Unsubscribe which
    // object holds the listener.
    std::weak_ptr<User> _subscribed;
    Engine::ListenerToken _token{};
    bool _stepButtonsBound = false;
    bool _sending = false;

public:
    // _diaSprites holds shared pointers rather than object references and is not listed.
    // _buttonList is filled by Initialize, not by the popup's template.
    static constexpr auto REFS = Engine::Refs(
        &ShopItemPurchasePopup::_background, &ShopItemPurchasePopup::_contentFrame,
        &ShopItemPurchasePopup::_attention, &ShopItemPurchasePopup::_attentionText,
        &ShopItemPurchasePopup::_diacountArea, &ShopItemPurchasePopup::_footerArea,
        &ShopItemPurchasePopup::_diaIcon, &ShopItemPurchasePopup::_beforeDiamond,
        &ShopItemPurchasePopup::_afterDiamond, &ShopItemPurchasePopup::_sliderArea,
        &ShopItemPurchasePopup::countText, &ShopItemPurchasePopup::CountSlider,
        &ShopItemPurchasePopup::PrevButton, &ShopItemPurchasePopup::NextButton,
        &ShopItemPurchasePopup::_shopItemTemplate, Engine::RunTime(&ShopItemPurchasePopup::_buttonList));
};

}  // namespace Page::Shop
