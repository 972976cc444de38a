/*
 * Runs one tile of the item shop. Create stores the item, resets the tile's parts, wires the
 * buttons and subscribes once to the player's updates. UpdateView then shows what the item's
 * limits call for, and runs again on each player update. Update keeps the countdown moving in
 * between. UpperLimit sets _purchasable, which Buy checks before it opens the purchase popup.
 */
#include "pages/shop/ShopItemListIcon.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/shop/ShopItem.h"
#include "pages/shop/ShopStaticClass.h"
#include "ui/ButtonBase.h"

namespace Page::Shop {

namespace {

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool ShopItemListIcon::HasTerm(const DTO::DTOShopItem& item) {
    // Both texts are needed: an item with only a start or only an end counts as having no term.
    return !item.startAt.empty() && !item.endAt.empty();
}

std::optional<Engine::DateTime> ShopItemListIcon::TermEnd(const DTO::DTOShopItem& item) {
    return Engine::DateTime::TryParse(item.endAt);
}

std::string ShopItemListIcon::TimeLimitText(Engine::TimeSpan remaining) {
    // A term already past its end is held at zero and reads "0秒" instead of a negative time.
    if (remaining < Engine::TimeSpan()) remaining = Engine::TimeSpan();
    // Shows at most two units and cuts off the rest without rounding: 1 day, 3 hours and 50
    // minutes read "1日3時間", and 59 minutes 40 seconds read "59分".
    if (remaining.Days() > 0) return Engine::Format("{0}日{1}時間", remaining.Days(), remaining.Hours());
    if (remaining.Hours() > 0) return Engine::Format("{0}時間{1}分", remaining.Hours(), remaining.Minutes());
    if (remaining.Minutes() > 0) return Engine::Format("{0}分", remaining.Minutes());
    return Engine::Format("{0}秒", remaining.Seconds());
}

void ShopItemListIcon::Create(const DTO::DTOShopItem& item, Action action) {
    _item = item;
    _action = std::move(action);
    // Create may run again on the same tile, so marks left by the previous item are hidden before
    // UpdateView shows the ones that apply.
    for (const auto* part : {&_lock, &_new, &_limitedView, &_timeLimitBaloon, &_upperLimit})
        Show(*part, false);
    if (auto* detail = _setDitailButton.Get()) detail->GetGameObject()->SetActive(false);
    if (auto* name = _name.Get()) name->SetText(item.name);
    if (auto* price = _price.Get()) price->SetText(std::to_string(item.price));
    if (auto* icon = _icon.Get()) {
        ShopStaticClass::SetShopItemIcon(icon, item);
        if (auto* stray = icon->GetGameObject()->GetComponent<ButtonBase>()) Engine::Object::Destroy(stray);
    }
    Engine::ObjectRef<ShopItemListIcon> self(this);
    if (item.referenceId2 > 0) {
        if (auto* detail = _setDitailButton.Get()) {
            detail->GetGameObject()->SetActive(true);
            // Old listeners go first; otherwise a second Create would make one tap act twice.
            detail->onClick.RemoveAllListeners();
            detail->onClick.AddListener([self] {
                // Reads the item at tap time, so the popup follows the latest Create.
                if (auto* tile = self.Get()) ShowDetailPopup(tile->_item);
            });
        }
    }
    if (auto* button = _button.Get()) {
        // Undoes the disabling that UpperLimit may have done for the previous item.
        button->SetEnable(true);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* tile = self.Get()) tile->Buy();
        });
    }
    // The flag allows one subscription per tile, however often Create runs. It stays false while
    // there is no player, so a later Create can still subscribe.
    if (!isOnceCreate && LocalData::User) {
        isOnceCreate = true;
        _subscribed = LocalData::User;
        _token = LocalData::User->UpdateDelegate.AddListener([self] {
            if (auto* tile = self.Get()) tile->UpdateView();
        });
    }
    UpdateView();
}

void ShopItemListIcon::OnDestroy() {
    // The token belongs to the player subscribed to, and LocalData::User may be another object by
    // now. The weak pointer reaches the right one without keeping it alive, and nothing is left to
    // remove once it is gone.
    if (auto user = _subscribed.lock()) user->UpdateDelegate.RemoveListener(_token);
}

// An upperLimit of 0 or less means no purchase limit. An item with a term and a limit of 3 gives
// TIMEUPPERLIMIT; the same item without a term gives UPPERLIMIT.
ShopItemListIcon::LimitedType ShopItemListIcon::IsLimitedType() const {
    if (HasTerm(_item)) return _item.upperLimit > 0 ? LimitedType::TIMEUPPERLIMIT : LimitedType::TIMELIMIT;
    return _item.upperLimit > 0 ? LimitedType::UPPERLIMIT : LimitedType::NONE;
}

void ShopItemListIcon::UpdateView() {
    Show(_limitedView, false);
    if (_item.isDaily == 1) Show(_resetTimeText, true);
    switch (IsLimitedType()) {
        case LimitedType::NONE:
            break;
        case LimitedType::TIMELIMIT:
            Show(_limitedView, true);
            Show(_timeLimitBaloon, true);
            UpdateTime();
            break;
        case LimitedType::UPPERLIMIT:
            Show(_limitedView, true);
            UpperLimit();
            break;
        case LimitedType::TIMEUPPERLIMIT:
            Show(_limitedView, true);
            Show(_timeLimitBaloon, true);
            UpdateTime();
            // Has to come after the balloon is shown, because at the limit it hides the balloon
            // again.
            UpperLimit();
            break;
    }
}

void ShopItemListIcon::UpperLimit() {
    Show(_upperLimit, true);
    _purchasable = true;
    const int bought = LocalData::User ? LocalData::User->GetShopItemQuantityById(_item.id) : 0;
    // With a limit of 5 and 3 bought the tile shows 2. At 5 bought it shows 0, and the code below
    // locks it, disables the button and hides the countdown.
    if (auto* text = _upperLimitText.Get()) text->SetText(std::to_string(_item.upperLimit - bought));
    if (bought < _item.upperLimit) return;
    Show(_lock, true);
    _purchasable = false;
    if (auto* button = _button.Get()) button->SetEnable(false);
    Show(_timeLimitBaloon, false);
}

void ShopItemListIcon::UpdateTime() {
    if (!HasTerm(_item)) return;
    // Hidden up front, so an end that cannot be read leaves the mark off; otherwise it returns
    // below while nothing has been bought.
    Show(_new, false);
    // An end that does not read as a time ends nothing and gets no countdown.
    const auto end = TermEnd(_item);
    if (!end) return;
    if (auto* text = _timeLimitText.Get())
        text->SetText(TimeLimitText(*end - Zelvin::Game::GameDateTime::Now()));
    const int bought = LocalData::User ? LocalData::User->GetShopById(_item.id)->quantity : 0;
    Show(_new, bought == 0);
}

void ShopItemListIcon::Update() {
    // Tiles without a term pay only for this check.
    if (HasTerm(_item)) UpdateTime();
}

ButtonBase* ShopItemListIcon::Button() const {
    return _button.Get();
}

void ShopItemListIcon::Buy() {
    // Buy is public and can be called without the button, so the disabled button alone would not
    // stop it at the limit.
    if (!_purchasable) return;
    // The tile does no purchase itself; it passes the item's id and the action given to Create on
    // to the popup.
    AC::ShopConfirmPopup(_item.id, _action, {});
}

void ShopItemListIcon::ShowDetailPopup(const DTO::DTOShopItem& item) {
    ShopItem::ShowDetailPopup(item);
}

}  // namespace Page::Shop
