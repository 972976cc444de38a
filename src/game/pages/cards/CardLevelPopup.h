#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOCardLevel.h"
#include "model/Card.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::CardTop {

// The body of the "レベルアップ" popup: a target level, its cost in training points and the stats
// it brings. A level-up buys exactly the experience up to the target.
class CardLevelPopup : public Engine::Copyable<CardLevelPopup, Engine::Behaviour> {
public:
    using LevelUpAction = std::function<void(int point)>;

    Engine::ObjectRef<ButtonBase> minBtn, addBtn;
    Engine::ObjectRef<Engine::GameObject> levelMaxObj;
    Engine::ObjectRef<Engine::Text> currentLevelText, nextLevelText, usePointText, PointCurrentText,
        PoiintAfterText, MentalCurrentText, MentalAfterText, BeautyCurrentText, BeautyAfterText,
        VitalCurrentText, VitalAfterText;
    // The popup's OK, set by the opener.
    Engine::ObjectRef<ButtonBase> okButton;

    int uiTotalPoint = 0;
    int uiUsedPoint = 0;
    int uiCurrentLevel = 0;
    int uiNextLevel = 0;
    std::vector<DTO::DTOCardLevel> levelMst;
    Card card;

    void SetUI(const Card& shown);
    void CheckCalcLevelUp(int step);
    void ClickAddLevel();
    void ClickRemoveLevel();
    void UpToLevelMax();
    void GetAttributePoint(int level);
    // A level's share of a stat: half its spread, in proportion to the level over the rarity's
    // levels; 0 for a rarity of one level.
    [[nodiscard]] float LevelParam(int attribute, int level);
    void LevelUp(const LevelUpAction& callback) const;
    [[nodiscard]] bool IsOkEnabled() const { return _okEnabled; }

private:
    [[nodiscard]] int TotalExperience(int level) const;
    [[nodiscard]] bool HasRow(int level) const;
    bool _okEnabled = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&CardLevelPopup::minBtn, &CardLevelPopup::addBtn, &CardLevelPopup::levelMaxObj,
                     &CardLevelPopup::currentLevelText, &CardLevelPopup::nextLevelText,
                     &CardLevelPopup::usePointText, &CardLevelPopup::PointCurrentText,
                     &CardLevelPopup::PoiintAfterText, &CardLevelPopup::MentalCurrentText,
                     &CardLevelPopup::MentalAfterText, &CardLevelPopup::BeautyCurrentText,
                     &CardLevelPopup::BeautyAfterText, &CardLevelPopup::VitalCurrentText,
                     &CardLevelPopup::VitalAfterText, Engine::RunTime(&CardLevelPopup::okButton));
};

}  // namespace Page::CardTop
