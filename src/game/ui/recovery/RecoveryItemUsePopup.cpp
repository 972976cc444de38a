/*
 * Lets the player choose how many of one item to use, by arrows or by slider, without going over
 * the cap. Both inputs end in a clamped selectCount, from which the points, the texts and the
 * arrows are worked out again. When not even one item fits, or the item gives no points, the
 * choice is frozen and the OK button hidden.
 */
#include "ui/recovery/RecoveryItemUsePopup.h"

#include <algorithm>
#include <string>

#include "Text/Format.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using Zelvin::Game::MasterDataAccessor;
using namespace RecoveryParts;

void RecoveryItemUsePopup::Awake() {
    Engine::ObjectRef<RecoveryItemUsePopup> self = this;
    if (auto* next = NextButton.Get())
        next->onClick.AddListener([self] {
            if (auto* body = self.Get()) body->TapArrow(true);
        });
    if (auto* prev = PrevButton.Get())
        prev->onClick.AddListener([self] {
            if (auto* body = self.Get()) body->TapArrow(false);
        });
    if (auto* slider = CountSlider.Get())
        slider->onValueChanged.AddListener([self](float) {
            if (auto* body = self.Get()) body->SetSliderValue();
        });
}

int RecoveryItemUsePopup::PointPerItem() const {
    auto it = pointList.find(item.rarity);
    return it == pointList.end() ? 0 : it->second;
}

// Asks whether one more item on top of the current choice would pass the cap. With a cap of 100,
// 35 held and 20 per item, it is false at 2 items (95) and true at 3 (115).
bool RecoveryItemUsePopup::IsMaxPoint() const {
    return userPoint + itemPoint + PointPerItem() > maxPoint;
}

int RecoveryItemUsePopup::LargestCountUnderCap() const {
    const int per = PointPerItem();
    // Without points per item there is nothing to divide by, so only the held count limits the
    // choice.
    if (per <= 0) return std::max(1, item.userCount);
    // With 65 points of room and 20 per item the result is 3, or 2 if only 2 are held. The inner
    // max keeps the upper bound from falling below 1, which std::clamp requires.
    return std::clamp((maxPoint - userPoint) / per, 1, std::max(1, item.userCount));
}

void RecoveryItemUsePopup::Create(const RecoveryItem& shown, RecoveryKind type) {
    maxPoint = RecoveryRules::Cap(type);
    item = shown;
    mode = type;
    pointList.clear();
    for (const auto& row : MasterDataAccessor::item->FindByType(RecoveryRules::ItemType(type)))
        pointList.emplace(row.rarity, row.effect);  // the first row of a rarity wins
    userPoint = RecoveryRules::UserPoint(type);
    SetText(ItemText, RecoveryRules::Name(type));
    ShowKindImage(ItemImage, ItemImageList, type);
    SetText(ItemName, item.name);
    SetText(Date, item.date.empty() ? RecoveryRules::NO_DATE : item.date);
    FillItemIcon(IconFrame.Get(), item);
    if (IsMaxPoint() || PointPerItem() <= 0) {
        // The button belongs to the surrounding Popup, so this body must already be placed under
        // it when Create runs.
        if (auto* ok = SecondButton(GetGameObject()->GetComponentInParent<Popup>())) ok->SetVisible(false);
        IsFreeze = true;
    }
    // On a new body selectCount is 0, so this step selects the first item and fills the texts.
    GetSlider(1);
}

void RecoveryItemUsePopup::GetSlider(int count) {
    selectCount += count;
    selectCount = std::clamp(selectCount, 1, LargestCountUnderCap());
    if (auto* slider = CountSlider.Get()) {
        // Changing the range or value can raise onValueChanged; the flag makes SetSliderValue
        // ignore it while the slider is only half set.
        _applying = true;
        slider->SetWholeNumbers(true);
        slider->SetMinValue(1.0f);
        // A move of the slider never passes the cap in one step.
        slider->SetMaxValue(static_cast<float>(LargestCountUnderCap()));
        slider->SetValue(static_cast<float>(selectCount));
        _applying = false;
    }
    CalcItemData();
}

void RecoveryItemUsePopup::CalcItemData() {
    itemPoint = PointPerItem() * selectCount;
    SetText(UserCount, Engine::Format("{0}/{1}", selectCount, item.userCount));
    SetText(ItemCalcText,
            IsFreeze ? std::string(MAX_TEXT) : RecoveryRules::Calc(itemPoint + userPoint, itemPoint));
    SetText(UserItemCountText, std::to_string(userPoint));
    // Must follow the update of itemPoint, which IsMaxPoint reads to decide on the next arrow.
    CheckMaxPoint();
}

void RecoveryItemUsePopup::CheckMaxPoint() {
    if (auto* next = NextButton.Get())
        next->SetVisible(!IsFreeze && !IsMaxPoint() && selectCount < item.userCount);
    if (auto* prev = PrevButton.Get()) prev->SetVisible(!IsFreeze && selectCount > 1);
}

void RecoveryItemUsePopup::TapArrow(bool isNext) {
    GetSlider(isNext ? 1 : -1);
}

void RecoveryItemUsePopup::SetSliderValue() {
    auto* slider = CountSlider.Get();
    if (!slider || _applying) return;
    const int value = static_cast<int>(slider->Value());
    // At the cap an upward move is undone by putting the slider back, again under the flag.
    // Downward moves pass through to the clamp below.
    if (IsMaxPoint() && value > selectCount) {
        _applying = true;
        slider->SetValue(static_cast<float>(selectCount));
        _applying = false;
        return;
    }
    selectCount = std::clamp(value, 1, LargestCountUnderCap());
    CalcItemData();
}

}  // namespace Components
