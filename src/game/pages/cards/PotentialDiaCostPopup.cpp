/*
 * Fills the diamond confirmation with the cell's gain rows, then weighs the price against the
 * player's balance. The result picks one of two layouts: before and after amounts with a question,
 * or the balance alone with a warning.
 */
#include "pages/cards/PotentialDiaCostPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/PotentialAttributeObj.h"
#include "pages/cards/PotentialOpenPopup.h"

namespace Page::CardTop {
namespace {

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Accepts null, so callers can pass the object of an unset label without a check of their own.
void Show(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PotentialDiaCostPopup::Create(const Logic::PotentialPiece& mass, Card& card) {
    AddGainRows(Top.Get(), TopAttribute, TopAttributeSingle, mass, card);
    const int price = mass.massPrice.price;
    // Without a loaded user the balance counts as 0.
    const int total = LocalData::User ? LocalData::User->TotalDiamond() : 0;
    SetText(CostDiaNum, std::to_string(price));
    SetText(UserDiaNum, std::to_string(total));
    SetText(AfterDiaNum, std::to_string(total - price));
    // An exact match is enough: price 300 with 300 held leaves 0 and asks the question. With 100
    // held the result is -200, so the labels filled above are hidden below.
    if (total - price >= 0) {
        SetText(WarningText, "ダイヤで特訓しますか？\n※無償ダイヤから消費されます");
        Show(NotEnuffDiaNum ? NotEnuffDiaNum->GetGameObject() : nullptr, false);
        return;
    }
    Show(ArrowImg.Get(), false);
    Show(UserDiaNum ? UserDiaNum->GetGameObject() : nullptr, false);
    Show(AfterDiaNum ? AfterDiaNum->GetGameObject() : nullptr, false);
    Show(NotEnuffDiaNum ? NotEnuffDiaNum->GetGameObject() : nullptr, true);
    // Shows the whole balance held, not the missing amount.
    SetText(NotEnuffDiaNum, std::to_string(total));
    SetText(WarningText, "ダイヤが足りません");
}

}  // namespace Page::CardTop
