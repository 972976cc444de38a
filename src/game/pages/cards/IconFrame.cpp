/*
 * Shows one material candidate, a card or an item, and turns taps on its toggle into a choice.
 * Create binds the cell to shared data and can run again on the same cell; CheckIcon then writes
 * the choice into that data and reports it. CanSelect and MaxSelect adjust the mask, and leave a
 * chosen cell as it is.
 */
#include "pages/cards/IconFrame.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "model/Card.h"
#include "pages/cards/TalentRules.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

constexpr int ITEM_ASSET = 4;
constexpr const char* TITLE = "王子開花";

}  // namespace

bool IconFrame::ToggleOn() const {
    auto* live = toggle.Get();
    return live && live->IsOn();
}

void IconFrame::Create(std::shared_ptr<IconFrameData> frameData, OnChange callback) {
    data = std::move(frameData);
    GetGameObject()->SetActive(true);
    // The icon is made once and kept; later calls refill it, so rebinding does not pile up icons.
    if (!iconObject && Icon) {
        auto* made =
            Engine::Instantiate(Icon->GetGameObject(), IconHolder ? IconHolder.Get() : GetTransform());
        if (made) {
            made->SetActive(true);
            made->GetTransform()->SetLocalScale({ICON_SCALE, ICON_SCALE, 1.0f});
            made->GetTransform()->SetAsFirstSibling();
            iconObject = made->GetComponent<::Icon>();
            // The cell's toggle takes the taps, not the icon's own button.
            if (auto* icon = iconObject.Get())
                if (auto* press = icon->clickable.Get()) press->SetEnabled(false);
        }
    }
    if (auto* icon = iconObject.Get()) {
        if (data && data->card)
            icon->Create(*data->card, false, false, true);
        else if (data)
            icon->Create(ITEM_ASSET, data->item.masterId, 0, 0, 0);
    }
    if (auto* live = toggle.Get()) {
        // Silent, so binding new data does not run CheckIcon and report a choice the player never
        // made.
        live->SetIsOnWithoutNotify(data && data->isOn);
        live->onValueChanged.RemoveAllListeners();
        // A weak handle instead of `this`: the listener does nothing once the cell is gone.
        Engine::ObjectRef<IconFrame> self(this);
        live->onValueChanged.AddListener([self, callback](bool isOn) {
            if (auto* cell = self.Get()) cell->CheckIcon(isOn, callback);
        });
    }
    if (auto* button = GetGameObject()->GetComponent<ButtonBase>()) {
        button->onLongTap.RemoveAllListeners();
        Engine::ObjectRef<IconFrame> self(this);
        button->onLongTap.AddListener([self] {
            if (auto* cell = self.Get()) cell->OnLongTab();
        });
    }
    const bool on = data && data->isOn;
    if (auto* selected = SelectedImage.Get()) selected->SetActive(on);
    if (auto* mask = Mask.Get()) mask->SetActive(on);
    // Order matters: the mask was just set from the choice, and for an unchosen cell the lock and
    // then the maximum override it.
    CanSelect(data && data->isLock);
    if (data && data->isMax) MaxSelect(true);
}

void IconFrame::CanSelect(bool isLock) {
    if (ToggleOn()) return;
    if (auto* mask = Mask.Get()) mask->SetActive(isLock);
}

void IconFrame::MaxSelect(bool isMax) {
    if (ToggleOn()) return;
    if (auto* mask = Mask.Get()) mask->SetActive(isMax || (data && data->isLock));
    // A locked cell stays tappable at the maximum, so a tap can still bring up its lock message.
    if (data && !data->isLock)
        if (auto* live = toggle.Get()) live->SetInteractable(!isMax);
}

void IconFrame::CheckIcon(bool isOn, const OnChange& callback) {
    if (!data) return;
    // A long press shows the card; it chooses nothing.
    if (auto* button = GetGameObject()->GetComponent<ButtonBase>(); button && button->isLongTaped) {
        // The toggle has already flipped by now, so it is turned back silently.
        if (auto* live = toggle.Get()) live->SetIsOnWithoutNotify(!isOn);
        return;
    }
    // A locked candidate leaves here before the data or the callback is touched.
    if (data->isLock) {
        if (isOn && ShowErrorPopup(*data))
            if (auto* live = toggle.Get()) live->SetIsOnWithoutNotify(false);
        return;
    }
    data->isOn = isOn;
    if (auto* selected = SelectedImage.Get()) selected->SetActive(isOn);
    if (auto* mask = Mask.Get()) mask->SetActive(isOn);
    if (callback) callback(*data);
}

bool IconFrame::ShowErrorPopup(const IconFrameData& frameData) {
    if (!frameData.card) return false;
    const auto locks = frameData.card->GetLockInfo();
    if (locks.empty()) return false;
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel({}, "OK");
    // With several locks, the message names the first.
    PageKit::OpenText(TITLE, MaterialLockMessage(locks.front()), std::move(layout));
    return true;
}

void IconFrame::OnLongTab() {
    if (data && data->card) AC::ShowCardDetailPopup(data->card, popupObject.Get());
}

}  // namespace Page::CardTop
