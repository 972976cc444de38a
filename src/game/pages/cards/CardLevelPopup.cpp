/*
 * Previews a card level-up: the points it costs, what is left, and the three stats at the target
 * level. SetUI loads the card, the user's points and the level table, then each button changes the
 * target through CheckCalcLevelUp, which recomputes all texts, button states and _okEnabled.
 * Nothing is spent here; LevelUp only hands the cost to its callback.
 */
#include "pages/cards/CardLevelPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void Show(ButtonBase* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// Returns 0 for a level without a row, which can't be told apart from a real total of 0; HasRow
// settles that.
int CardLevelPopup::TotalExperience(int level) const {
    for (const auto& row : levelMst)
        if (row.id == level) return row.totalExperience;
    return 0;
}

bool CardLevelPopup::HasRow(int level) const {
    for (const auto& row : levelMst)
        if (row.id == level) return true;
    return false;
}

void CardLevelPopup::SetUI(const Card& shown) {
    card = shown;
    uiTotalPoint = LocalData::User ? LocalData::User->training : 0;
    uiCurrentLevel = uiNextLevel = card.Level();
    levelMst = Zelvin::Game::MasterDataAccessor::cardLevel->All();
    SetText(PointCurrentText, std::to_string(uiTotalPoint));
    SetText(currentLevelText, "Lv." + std::to_string(uiCurrentLevel));
    Engine::ObjectRef<CardLevelPopup> self(this);
    PageKit::Bind(addBtn.Get(), *this, &CardLevelPopup::ClickAddLevel);
    PageKit::Bind(minBtn.Get(), *this, &CardLevelPopup::ClickRemoveLevel);
    if (levelMaxObj)
        if (auto* button = levelMaxObj->GetComponent<ButtonBase>())
            PageKit::Bind(button, *this, &CardLevelPopup::UpToLevelMax);
    // The target starts at the current level, so this first step previews one level up.
    CheckCalcLevelUp(1);
}

void CardLevelPopup::CheckCalcLevelUp(int step) {
    uiNextLevel += step;
    const int cap = card.CurrentLevelMax();
    // The table holds totals, so the experience already gained is subtracted: a total of 200 for
    // the target and 120 gained cost 80 points, and 500 points would leave 420.
    uiUsedPoint = TotalExperience(uiNextLevel) - card.experience;
    SetText(usePointText, std::to_string(uiUsedPoint));
    SetText(PoiintAfterText, "<color=white>" + std::to_string(uiTotalPoint - uiUsedPoint) + "</color> (-" +
                                 std::to_string(uiUsedPoint) + ")");
    SetText(nextLevelText, "Lv." + std::to_string(uiNextLevel));
    // A level the table lacks is never offered: its cost would read as a gain.
    const bool oneMore = uiNextLevel != cap && HasRow(uiNextLevel + 1) &&
                         card.experience + uiTotalPoint >= TotalExperience(uiNextLevel + 1);
    Show(addBtn.Get(), oneMore);
    // Stepping back stops at one level above the current one, so the target never returns to the
    // current level through this button.
    Show(minBtn.Get(), uiNextLevel > card.Level() + 1);
    if (auto* jump = levelMaxObj.Get()) jump->SetActive(oneMore);
    GetAttributePoint(uiNextLevel);
    // Confirming needs a card below its present cap, a target that has a row, enough points and a
    // cost above 0.
    _okEnabled =
        cap != uiCurrentLevel && HasRow(uiNextLevel) && uiTotalPoint >= uiUsedPoint && uiUsedPoint > 0;
    if (auto* ok = okButton.Get()) ok->SetEnable(_okEnabled);
}

void CardLevelPopup::ClickAddLevel() {
    if (auto* jump = levelMaxObj.Get()) jump->SetActive(true);
    CheckCalcLevelUp(1);
}

void CardLevelPopup::ClickRemoveLevel() {
    if (auto* jump = levelMaxObj.Get()) jump->SetActive(true);
    CheckCalcLevelUp(-1);
}

void CardLevelPopup::UpToLevelMax() {
    const int points = LocalData::User ? LocalData::User->training : uiTotalPoint;
    int affordable = 0;
    // The last row that fits wins, so this relies on the table being in ascending order. With 100
    // experience and 300 points, totals of 350 for level 5 and 450 for level 6 give 5.
    for (const auto& row : levelMst)
        if (row.totalExperience <= card.experience + points) affordable = row.id;
    const int count = affordable - uiNextLevel;
    // Moves one level at a time so that the cap is checked before each step. A target already at
    // or above the affordable level gives no steps.
    for (int i = 0; i < count; ++i) {
        if (uiNextLevel == card.CurrentLevelMax()) break;
        CheckCalcLevelUp(1);
    }
}

// The stat share that comes from level, growing evenly from 0 at level 1 to half the spread at the
// maximum level. With base 100, maximum 300 and 51 levels, level 26 gives 200 × 25/50 × 0.5 = 50.
// The early return avoids a division by zero for cards with a single level.
float CardLevelPopup::LevelParam(int attribute, int level) {
    const auto& master = card.Master();
    const int n = attribute == 1 || attribute == 2 ? attribute : 3;
    const int levels = card.MaxLevel() - 1;
    if (levels <= 0) return 0.0f;
    const float spread = static_cast<float>(master.MaxParam(n) - master.BaseParam(n));
    return spread * (static_cast<float>(level - 1) / static_cast<float>(levels)) * 0.5f;
}

void CardLevelPopup::GetAttributePoint(int level) {
    SetText(MentalCurrentText, std::to_string(card.Mentality()));
    SetText(BeautyCurrentText, std::to_string(card.Beauty()));
    SetText(VitalCurrentText, std::to_string(card.Vitality()));
    const int stats[] = {card.Mentality(), card.Beauty(), card.Vitality()};
    const Engine::ObjectRef<Engine::Text>* after[] = {&MentalAfterText, &BeautyAfterText, &VitalAfterText};
    for (int attribute = 1; attribute <= 3; ++attribute) {
        // Swaps the level share inside the current stat and keeps all other parts: a stat of 400
        // with a share of 50 now and 60 at the target gives 410. The cast below drops the
        // fraction.
        const float value = static_cast<float>(stats[attribute - 1]) - card.LevelParam(attribute) +
                            LevelParam(attribute, level);
        SetText(*after[attribute - 1], std::to_string(static_cast<int>(value)));
    }
}

// Does nothing without a callback or while the last calculation disallows confirming.
void CardLevelPopup::LevelUp(const LevelUpAction& callback) const {
    if (callback && _okEnabled) callback(uiUsedPoint);
}

}  // namespace Page::CardTop
