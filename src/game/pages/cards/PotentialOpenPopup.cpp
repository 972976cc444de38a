/*
 * Builds the popup for one potential cell and handles its diamond payment. Create stores the cell
 * and card, works out the refusals and charm costs, and sets the buttons to match. TapDiaButton
 * then opens a second popup for the diamond price, whose OK button comes back to UserDia. Both
 * rely on the state left by the step before: mass and card from Create, and isNotEnuffDiamond from
 * the latest tap.
 */
#include "pages/cards/PotentialOpenPopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/BitFlgMng.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/PotentialAttributeObj.h"
#include "pages/cards/PotentialDiaCostPopup.h"
#include "pages/cards/PotentialItemObj.h"
#include "pages/cards/PotentialRules.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

constexpr const char* TITLE = "ポテンシャル特訓";

template <class Row>
Row* NewRow(const Engine::ObjectRef<Row>& prefab, Engine::Transform* parent) {
    // A missing prefab or parent yields null, which callers treat as "no row" and carry on.
    if (!prefab || !parent) return nullptr;
    auto* made = Engine::Instantiate(prefab->GetGameObject(), parent);
    return made ? made->template GetComponent<Row>() : nullptr;
}

}  // namespace

void AddGainRows(Engine::Transform* top, const Engine::ObjectRef<PotentialAttributeObj>& multiple,
                 const Engine::ObjectRef<PotentialAttributeObj>& single, const Logic::PotentialPiece& mass,
                 Card& card) {
    const std::string type = mass.type.value_or("");
    // Tested first, so a reward cell never reaches the stat branches; a cell with no type falls
    // through to the single row.
    if (IsRewardCell(mass)) {
        if (auto* row = NewRow(single, top)) row->Create(mass.rewardId, 0, true, true);
        return;
    }
    if (type.find("all") != std::string::npos) {
        // Attributes 1 to 3 each get a row with their own gain; the single row below asks GetParam
        // with 0 instead.
        for (int attribute = 1; attribute <= 3; ++attribute)
            if (auto* row = NewRow(multiple, top))
                row->Create(attribute, static_cast<int>(BitFlgMng::GetParam(card, mass, attribute)), false);
        return;
    }
    if (auto* row = NewRow(single, top))
        row->Create(mass.attributeId, static_cast<int>(BitFlgMng::GetParam(card, mass, 0)), true);
}

void PotentialOpenPopup::Create(const Logic::PotentialPiece& cell, std::shared_ptr<Card> target) {
    mass = cell;
    card = std::move(target);
    if (!card) return;
    // The order of the reasons matters, because only the first one is shown below.
    errList = OpenRefusals(mass, card->flagPotential);
    canNotOpen = !errList.empty();
    AddGainRows(Top.Get(), TopAttribute, TopAttributeSingle, mass, *card);
    for (const auto& cost : CharmCosts(mass, card->Master().attribute, LocalData::User.get())) {
        if (auto* row = NewRow(ItemFrame, Middle.Get()))
            row->Create(cost.item.id, OwnedCharmText(cost.owned, cost.needed), cost.needed);
        // One short charm is enough: with 5 of 5 and 2 of 3 held, the flag is raised by the second
        // cost.
        if (cost.owned < cost.needed) notEnuffJewel = true;
    }
    if (auto* warning = JewelWarningText.Get()) warning->SetActive(notEnuffJewel);
    // A refusal closes both ways, so the diamond button is hidden too. A charm shortage alone only
    // disables OK and leaves diamonds as the way to open the cell.
    if (canNotOpen) {
        if (auto* warning = WarningText.Get()) {
            warning->SetText(errList.front());
            warning->GetGameObject()->SetActive(true);
        }
        if (auto* button = diaButton.Get()) button->GetGameObject()->SetActive(false);
    }
    // okButton has to be assigned before Create runs, otherwise there is nothing to disable here.
    if ((canNotOpen || notEnuffJewel) && okButton) okButton->SetEnable(false);
    // The legal notice's link of the template.
    if (auto* terms = GetTransform()->Find("Terms"))
        if (auto* link = terms->GetGameObject()->GetComponent<ButtonBase>()) {
            link->onClick.RemoveAllListeners();
            PageKit::Bind(link, *this, &PotentialOpenPopup::OnClickTerms);
        }
    if (auto* button = diaButton.Get()) {
        if (auto* label = button->GetGameObject()->GetComponentInChildren<Engine::Text>())
            label->SetText(std::to_string(mass.massPrice.price) + "ダイヤで解放");
        // Earlier listeners are dropped first, so one tap runs TapDiaButton once.
        button->onClick.RemoveAllListeners();
        PageKit::Bind(button, *this, &PotentialOpenPopup::TapDiaButton);
    }
}

void PotentialOpenPopup::TapAction(const std::function<void(Logic::PotentialPiece)>& action) {
    if (action) action(mass);
}

void PotentialOpenPopup::TapDiaButton() {
    if (!card) return;
    // Worked out on each tap, since the balance may have changed since the popup opened. No loaded
    // user counts as too few diamonds.
    isNotEnuffDiamond = !LocalData::User || LocalData::User->TotalDiamond() < mass.massPrice.price;
    if (DiaPopup.empty() || !Engine::Templates::Contains(DiaPopup)) return;
    auto* body = Engine::InstantiateAs<PotentialDiaCostPopup>(DiaPopup, nullptr);
    if (!body) return;
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok(
        [self = Engine::ObjectRef<PotentialOpenPopup>(this)] {
            if (auto* live = self.Get()) live->UserDia();
        },
        isNotEnuffDiamond ? "ダイヤを購入" : "ダイヤで特訓");
    if (PageKit::OpenBody(TITLE, body->GetGameObject(), std::move(layout))) body->Create(mass, *card);
}

void PotentialOpenPopup::UserDia() {
    // The same OK button leads to the purchase popup when the last check found too few diamonds;
    // the cell is not opened then.
    if (isNotEnuffDiamond) {
        AC::PurchasePopup();
        return;
    }
    // The action may destroy this popup, so no member is touched after it until the reference is
    // found alive.
    Engine::ObjectRef<PotentialOpenPopup> self(this);
    if (tapAction) tapAction(mass);
    if (!self) return;
    if (auto* popup = GetGameObject()->GetComponentInParent<Popup>()) popup->Close();
}

void PotentialOpenPopup::OnClickTerms() {
    AC::ShowRowAttentionPopup();
}

}  // namespace Page::CardTop
