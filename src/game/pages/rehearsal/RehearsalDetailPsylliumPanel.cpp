/*
 * Runs the panel that offers an event's psyllium item for a rehearsal. Initialize finds the item,
 * then shows its icon, the number owned and the status view. The status decides whether a tap
 * counts: only in SELECT does it flip the toggle or, with none owned, offer a purchase. Other code
 * reads the choice through isPsylliumToggleOn.
 */
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Graphic.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/ShopItemMasterAccessor.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Rehearsal {

namespace {
// The same value goes into the icon's name and the search for the shop row, so both uses change
// together.
constexpr int EVENT_ITEM_ASSET = 13;
}

void RehearsalDetailPsylliumPanel::Awake() {
    PageKit::Bind(_psylliumToggleButon.Get(), *this, &RehearsalDetailPsylliumPanel::OnClickToggleButton);
}

bool RehearsalDetailPsylliumPanel::isPsylliumToggleOn() const {
    const auto* toggle = _psylliumToggle.Get();
    return toggle && toggle->IsOn();
}

void RehearsalDetailPsylliumPanel::Initialize(int eventId, PsylliumStatus psylliumStatus) {
    // Only the first call has an effect; a later one with another event or status is ignored. A
    // new status has to go through UpdateStatusView.
    if (_isInitialized) return;
    _isInitialized = true;
    using Zelvin::Game::MasterDataAccessor;
    for (const auto& row : MasterDataAccessor::eventItem->All()) {
        // The first row that matches both the event and the type wins.
        if (row.eventId != eventId || row.type != ITEM_TYPE) continue;
        _psylliumItemId = row.id;
        break;
    }
    // No such item: nothing to switch on or to buy (a purchase would name item 0).
    if (_psylliumItemId == 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (auto* image = _psylliumImage.Get())
        AC::SetSprite(Zelvin::Game::EnumList::SpriteType::Icon,
                      IconMaker::GetImageName(EVENT_ITEM_ASSET, _psylliumItemId), image);
    UpdatePsylliumPossessionNum();
    UpdateStatusView(psylliumStatus);
}

void RehearsalDetailPsylliumPanel::UpdatePsylliumPossessionNum() {
    if (LocalData::User)
        for (const auto& item : LocalData::User->Item)
            if (item && item->masterId == _psylliumItemId) {
                _psylliumNum = item->number;
                break;
            }
    if (auto* text = _psylliumNumText.Get()) text->SetText(std::to_string(_psylliumNum));
}

void RehearsalDetailPsylliumPanel::UpdateStatusView(PsylliumStatus psylliumStatus) {
    // The status is kept because OnClickToggleButton checks it at the tap.
    _psylliumStatus = psylliumStatus;
    auto show = [](const Engine::ObjectRef<Engine::GameObject>& view, bool on) {
        if (auto* go = view.Get()) go->SetActive(on);
    };
    switch (psylliumStatus) {
        case PsylliumStatus::SPECIAL_REHEARSAL_LOCKED:
            show(_inEffectView, false);
            show(_lockedView, true);
            SetToggle(false);
            break;
        case PsylliumStatus::EFFECT_CONTINUING:
            show(_inEffectView, true);
            show(_lockedView, false);
            // The toggle shows on while the effect lasts, and taps cannot turn it off because the
            // status is not SELECT.
            SetToggle(true);
            break;
        case PsylliumStatus::SELECT:
            show(_inEffectView, false);
            show(_lockedView, false);
            SetToggle(false);
            break;
    }
}

void RehearsalDetailPsylliumPanel::SetToggle(bool isOn) {
    auto* toggle = _psylliumToggle.Get();
    if (!toggle) return;
    // The value is set without raising the toggle's change event, and the check mark is then shown
    // or hidden by hand to match.
    toggle->SetIsOnWithoutNotify(isOn);
    if (auto* check = toggle->graphic.Get()) check->GetGameObject()->SetActive(isOn);
}

int RehearsalDetailPsylliumPanel::ShopItemId() const {
    for (const auto& row : Zelvin::Game::MasterDataAccessor::shopItem->All())
        if (row.assetId1 == EVENT_ITEM_ASSET && row.referenceId1 == _psylliumItemId) return row.id;
    return 0;
}

void RehearsalDetailPsylliumPanel::OnClickToggleButton() {
    if (_psylliumStatus != PsylliumStatus::SELECT) return;
    // Owning 2, a tap turns the toggle on and the next turns it off, with the count still 2.
    // Owning 0, the tap goes on to the shop.
    if (_psylliumNum > 0) {
        SetToggle(!isPsylliumToggleOn());
        return;
    }
    const int shopItemId = ShopItemId();
    // ShopItemId gives 0 when no shop row sells the item, and then no popup opens.
    if (shopItemId == 0) return;
    AC::ShopConfirmPopup(shopItemId,
                         [self = Engine::ObjectRef<RehearsalDetailPsylliumPanel>(this)] {
                             // The callback only reads the count again. The toggle stays off, so
                             // using the bought item takes another tap.
                             if (auto* panel = self.Get()) panel->UpdatePsylliumPossessionNum();
                         },
                         {});
}

}  // namespace Page::Rehearsal
