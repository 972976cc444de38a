/*
 * Runs one item purchase, from showing the price to opening the completion popup. Initialize loads
 * the item and its rewards, subscribes to the player and calls UpdateView, which recomputes the
 * limits and then shows one of three states: a reward at its holding limit, too few diamonds, or
 * the count chooser. Slider and step buttons both end in GetSlider, which redraws count and cost
 * from selectCount. Purchase goes by the same flags to finish, offer diamonds or send the request,
 * and Complete passes the answer on.
 */
#include "pages/shop/ShopItemPurchasePopup.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Point.h"
#include "model/User.h"
#include "net/api/messages/ShopBuy.h"
#include "pages/shop/ShopBundleBody.h"
#include "pages/shop/ShopCompletePopup.h"
#include "pages/shop/ShopItem.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

using AssetType = Zelvin::Game::EnumList::AssetType;
using Zelvin::Game::MasterDataAccessor;

constexpr const char* COMPLETE_BUNDLE = "initial/components/popup/shopitemcompletepopup";
constexpr const char* COMPLETE_TITLE = "アイテム購入確認";
constexpr const char* HAVE_MAX_TEXT = "※所持上限を超えるアイテムがあります\n購入できません";
constexpr const char* DIA_LACK_TEXT = "ダイヤが足りません";
constexpr const char* FREE_FIRST_TEXT = "ダイヤは無償分から消費されます";
constexpr const char* OK_TITLE = "OK";
constexpr const char* DIA_BUY_TITLE = "ダイヤ購入";
constexpr std::size_t CANCEL_BUTTON = 0;
constexpr std::size_t OK_BUTTON = 1;
constexpr int COUNT_SIZE = 24;
constexpr const char* COUNT_COLOUR = "#7dc7cb";

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A cost of 300 out of 1200 reads "900  (-300)". In a shortage the first number is negative: 100 -
// 300 gives -200.
std::string AfterText(int total, int spent) {
    return Engine::Format("{0}  (-{1})", total - spent, spent);
}

ShopItem* MakeView(const Engine::ObjectRef<ShopItem>& source, Engine::Transform* parent) {
    if (!source || !parent) return nullptr;
    auto* made = Engine::Instantiate(source->GetGameObject(), parent);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponent<ShopItem>();
}

// The purchase's answer merged into the running player (no save: the next save writes it).
void Merge(const std::shared_ptr<User>& newUser) {
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    LocalData::User->UpdateValue(newUser);
}

}  // namespace

void ShopItemPurchasePopup::Initialize(int masterId,
                                       const std::vector<Engine::ObjectRef<ButtonBase>>& buttonList,
                                       std::function<void()> purchaseCallback) {
    // An id of 0 stops here, before any listener, view or field is set up.
    if (masterId == 0) return;
    Subscribe();
    _purchaseCallback = std::move(purchaseCallback);
    _buttonList = buttonList;
    _item = _shop.GetShopItemById(masterId);
    _assets = _shop.GetAssetsByItemId(_item);
    Show(_background, false);
    if (auto* frame = _contentFrame.Get()) frame->GetGameObject()->SetActive(false);
    Show(_attention, false);
    // Both looks of the item are built here, one under each area; UpdateView then only switches
    // the areas on and off.
    if (auto* view = MakeView(_shopItemTemplate, _sliderArea.Get()))
        view->Create(_item, ShopItem::ViewType::SliderView, true);
    if (auto* view = MakeView(_shopItemTemplate, _contentFrame.Get()))
        view->Create(_item, ShopItem::ViewType::SimpleView, true);
    if (auto* slider = CountSlider.Get()) {
        slider->SetWholeNumbers(true);
        slider->onValueChanged.AddListener([self = Engine::ObjectRef<ShopItemPurchasePopup>(this)](float) {
            if (auto* popup = self.Get()) popup->SetSliderValue();
        });
    }
    // Has to come last: the redraw reads the item, the rewards and the button list set above.
    UpdateView();
}

void ShopItemPurchasePopup::Subscribe() {
    // An expired pointer means that nothing is subscribed or that the player object is gone, so a
    // listener may be added. A live one means it is already in place.
    if (!LocalData::User || !_subscribed.expired()) return;
    _subscribed = LocalData::User;
    _token =
        LocalData::User->UpdateDelegate.AddListener([self = Engine::ObjectRef<ShopItemPurchasePopup>(this)] {
            if (auto* popup = self.Get()) popup->UpdateView();
        });
}

void ShopItemPurchasePopup::Unsubscribe() {
    // The token belongs to the player object that issued it, which may no longer be
    // LocalData::User, so removal goes through the remembered one.
    if (auto user = _subscribed.lock()) user->UpdateDelegate.RemoveListener(_token);
    _subscribed.reset();
}

void ShopItemPurchasePopup::OnDestroy() {
    Unsubscribe();
}

// How many units one reward's holding limit still allows: the free room divided by the number
// given per unit, rounded down. With a limit of 99, 60 held and 5 per unit, 39 / 5 gives 7. Reward
// types without a case here count as unlimited and give 999.
int ShopItemPurchasePopup::LimitCount(const Logic::Shop::Asset& asset) const {
    const auto* user = LocalData::User.get();
    int room = 0;
    switch (static_cast<AssetType>(asset.assetId)) {
        case AssetType::EventItem: {
            const auto& row = MasterDataAccessor::eventItem->Find(asset.masterId);
            room = row.upperLimit - (user ? user->GetItemById(asset.masterId, row.eventId)->number : 0);
            break;
        }
        case AssetType::ITEM: {
            Logic::Item item;
            item.itemId = asset.masterId;
            // An item limit of 0 stands for no limit; without this return the room would come out
            // as zero or less and block the purchase.
            if (item.UpperLimit() == 0) return _defaultMaxPurchaseCount;
            room = item.UpperLimit() - (user ? user->GetItemById(asset.masterId, 0)->number : 0);
            break;
        }
        case AssetType::POINT: {
            Logic::Point point;
            point.pointId = asset.masterId;
            room = point.UpperLimit() - (user ? user->GetPointById(asset.masterId) : 0);
            break;
        }
        default:
            return _defaultMaxPurchaseCount;
    }
    // A reward number of 0 yields 0 instead of a division by zero. The caller takes 0 or less as a
    // holding limit reached.
    return asset.number == 0 ? 0 : room / asset.number;
}

// Whole units the diamonds pay for: 1250 at a price of 300 gives 4. The check on the price
// prevents a division by zero.
int ShopItemPurchasePopup::DiaBuyItemCount(int totalDiamond) const {
    return _item.price == 0 ? 0 : totalDiamond / _item.price;
}

void ShopItemPurchasePopup::CalcMaxPurchaseCount() {
    // Cleared first, since a redraw after a player update must not keep the earlier state.
    _isHaveMax = false;
    _isDialack = false;
    const auto* user = LocalData::User.get();
    // Items with isPaid == 1 are measured against paid diamonds alone, others against the total.
    _totalDiamond = !user ? 0 : _item.isPaid == 1 ? user->PaidDiamond() : user->TotalDiamond();
    int room = _defaultMaxPurchaseCount;
    for (const auto& asset : _assets) {
        const int limit = LimitCount(asset);
        // One full reward blocks the whole item. Rewards are checked before diamonds, so a player
        // short of both gets the holding limit message.
        if (limit <= 0) {
            _isHaveMax = true;
            _purchasable = false;
            return;
        }
        room = std::min(room, limit);
    }
    const int affordable = DiaBuyItemCount(_totalDiamond);
    if (affordable == 0) {
        _isDialack = true;
        _purchasable = false;
        return;
    }
    const int left = _item.upperLimit != 0
                         ? _item.upperLimit - (user ? user->GetShopItemQuantityById(_item.id) : 0)
                         : _defaultMaxPurchaseCount;
    // The tightest limit wins: with room for 7, diamonds for 12 and a purchase limit of 10 with 6
    // already bought, min(999, 7, 12, 4) gives 4.
    _maxPurchaseCount = std::min({_defaultMaxPurchaseCount, room, affordable, left});
    _purchasable = true;
}

void ShopItemPurchasePopup::SetButton(std::size_t index, const char* title, bool shown) {
    if (index >= _buttonList.size()) return;
    auto* button = _buttonList[index].Get();
    if (!button) return;
    button->SetVisible(shown);
    // A hidden button keeps its caption and enabled state; a null title keeps the caption of a
    // shown one.
    if (!shown) return;
    if (title) button->SetText(title);
    button->SetEnable(true);
}

// Runs again on player updates, so whatever an earlier state hid or moved is set anew. Reaching
// the chooser puts the count back to 1.
void ShopItemPurchasePopup::UpdateView() {
    CalcMaxPurchaseCount();
    Show(_attention, true);
    if (auto* icon = _diaIcon.Get()) {
        const std::size_t sprite = _item.isPaid == 1 ? 1 : 0;
        if (sprite < _diaSprites.size()) icon->SetSprite(_diaSprites[sprite]);
    }
    SetText(_beforeDiamond, std::to_string(_totalDiamond));
    SetText(_afterDiamond, AfterText(_totalDiamond, _item.price));
    const bool plain = _isHaveMax || _isDialack;
    Show(_background, plain);
    if (auto* frame = _contentFrame.Get()) frame->GetGameObject()->SetActive(plain);
    if (auto* area = _sliderArea.Get()) area->GetGameObject()->SetActive(!plain);
    // Without the slider the diamond row moves from y 67 down to y -50, into the place the slider
    // area leaves free.
    if (auto* area = _diacountArea.Get())
        area->SetAnchoredPosition(plain ? _diaCountFooterPos : _diaCountDefaultPos);
    if (_isHaveMax) {
        SetText(_attentionText, HAVE_MAX_TEXT);
        SetButton(OK_BUTTON, OK_TITLE, true);
        SetButton(CANCEL_BUTTON, nullptr, false);
        return;
    }
    SetButton(CANCEL_BUTTON, nullptr, true);
    if (_isDialack) {
        SetText(_attentionText, DIA_LACK_TEXT);
        SetButton(OK_BUTTON, DIA_BUY_TITLE, true);
        return;
    }
    if (_item.isPaid == 1)
        Show(_attention, false);
    else
        SetText(_attentionText, FREE_FIRST_TEXT);
    SetButton(OK_BUTTON, OK_TITLE, true);
    SliderInitialize();
}

void ShopItemPurchasePopup::SliderInitialize() {
    if (auto* slider = CountSlider.Get()) {
        slider->SetMinValue(1.0f);
        slider->SetMaxValue(static_cast<float>(_maxPurchaseCount));
        // Set without notifying, so this reset does not come back through SetSliderValue.
        slider->SetValueWithoutNotify(1.0f);
    }
    selectCount = 1;
    if (!_stepButtonsBound) {
        // Bound once: a redraw after each user update must not add a second step per tap.
        _stepButtonsBound = true;
        Engine::ObjectRef<ShopItemPurchasePopup> self(this);
        if (auto* prev = PrevButton.Get())
            prev->onClick.AddListener([self] {
                if (auto* popup = self.Get()) popup->GetSlider(-1);
            });
        if (auto* next = NextButton.Get())
            next->onClick.AddListener([self] {
                if (auto* popup = self.Get()) popup->GetSlider(+1);
            });
    }
    GetSlider(0);
}

void ShopItemPurchasePopup::SetSliderValue() {
    const int value = CountSlider ? static_cast<int>(CountSlider->Value()) : selectCount;
    selectCount = std::min(value, _maxPurchaseCount);
    GetSlider(0);
}

void ShopItemPurchasePopup::GetSlider(int step) {
    // The count is not clamped here: the step buttons are disabled at 1 and at the maximum, and
    // SetSliderValue caps what the slider gives. Writing it back without notifying keeps the
    // slider from calling in here again.
    selectCount += step;
    if (auto* slider = CountSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(selectCount));
    if (auto* next = NextButton.Get()) next->SetEnable(selectCount < _maxPurchaseCount);
    if (auto* prev = PrevButton.Get()) prev->SetEnable(selectCount > 1);
    // Only the chosen count takes the size and colour; the rest, the "/12" of "3/12", keeps the
    // label's own style.
    SetText(countText, Engine::Format("<size={0}><color={1}>{2}</color></size>/{3}", COUNT_SIZE, COUNT_COLOUR,
                                      selectCount, _maxPurchaseCount));
    SetText(_beforeDiamond, std::to_string(_totalDiamond));
    SetText(_afterDiamond, AfterText(_totalDiamond, _item.price * selectCount));
}

void ShopItemPurchasePopup::ShowRowAttentionPopup() {
    AC::ShowRowAttentionPopup();
}

// The callback runs at once when a holding limit blocks the item, and after the answer when a
// request succeeds. On a shortage or a failed request it does not run.
void ShopItemPurchasePopup::Purchase(std::function<void()> callback) {
    if (_isHaveMax) {
        if (callback) callback();
        return;
    }
    if (_isDialack) {
        AC::PurchasePopup();
        return;
    }
    if (!_purchasable || _sending) return;
    auto created = AppliAPIManager::CreateRequest<API::ShopBuy>();
    if (!created) return;
    auto request = created.Value();
    request->SetData({SHOP_ID, _item.id, selectCount});
    // Raised before Send, so a second tap in the meantime stops at the check above. Both handlers
    // lower it again.
    _sending = true;
    Engine::ObjectRef<ShopItemPurchasePopup> self(this);
    request->Send(
        [self, callback = std::move(callback)](const API::ShopBuyResponse& response) {
            auto* popup = self.Get();
            if (!popup) return;
            popup->_sending = false;
            popup->Complete(response.User);
            if (callback) callback();
        },
        // The app-wide error popup tells the player; the popup stays open for another try.
        [self](auto&, const auto&) {
            if (auto* popup = self.Get()) popup->_sending = false;
        });
}

// The answer goes one of two ways: the completion body receives it in Initialize, or, when the
// bundle or its component cannot be had, Merge applies it here. The purchase callback runs after
// either.
void ShopItemPurchasePopup::Complete(std::shared_ptr<User> newUser) {
    // Runs after this body has gone with its host: everything it needs is copied here.
    const DTO::DTOShopItem item = _item;
    const int count = selectCount;
    Callback purchaseCallback = _purchaseCallback;
    FacadeBundles::Load(
        COMPLETE_BUNDLE,
        [newUser, item, count, purchaseCallback](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            auto* go = asset ? Engine::Instantiate(*asset) : nullptr;
            auto* body = go ? go->GetComponent<ShopCompletePopup>() : nullptr;
            if (!body) {
                // An instance without the expected component would otherwise be left behind in the
                // scene.
                if (go) Engine::Object::Destroy(go);
                Merge(newUser);
                if (purchaseCallback) purchaseCallback();
                return;
            }
            body->Initialize(newUser, item, count);
            if (purchaseCallback) purchaseCallback();
            PageKit::PopupLayout layout;
            layout.allowAutoClose = false;
            layout.ok = PageKit::Ok();
            PageKit::OpenBody(COMPLETE_TITLE, go, std::move(layout));
        },
        // Without the completion popup the purchase still counts: the diamonds the server took
        // and the items it gave show at once.
        [newUser, purchaseCallback](const std::string&) {
            Merge(newUser);
            if (purchaseCallback) purchaseCallback();
        });
}

}  // namespace Page::Shop
