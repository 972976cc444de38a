/*
 * Declares the count popup's body and the state behind its choice. Create sets the item, the cap
 * and the points per rarity; after that the arrows and the slider change only the count, and the
 * rest is derived from it. The item tab reads the result through the getters when OK is tapped.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/recovery/RecoveryItem.h"
#include "ui/recovery/RecoveryRules.h"

class ButtonBase;

namespace Components {

// The body choosing how many of one item to use.
class RecoveryItemUsePopup : public Engine::Copyable<RecoveryItemUsePopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryItemUsePopup";
    static constexpr const char* MAX_TEXT = "<color=#FF6666FF>回復 MAX</color>";
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> ItemText;
    Engine::ObjectRef<Engine::Text> UserItemCountText;
    Engine::ObjectRef<Engine::Text> ItemCalcText;
    Engine::ObjectRef<Engine::GameObject> IconFrame;
    Engine::ObjectRef<Engine::Text> ItemName;
    Engine::ObjectRef<Engine::Text> Date;
    Engine::ObjectRef<Engine::Text> UserCount;
    Engine::ObjectRef<Engine::Slider> CountSlider;
    Engine::ObjectRef<ButtonBase> PrevButton;
    Engine::ObjectRef<ButtonBase> NextButton;
    std::vector<std::shared_ptr<Engine::Sprite>> ItemImageList;
    Engine::ObjectRef<Engine::Image> ItemImage;
    RecoveryKind mode = RecoveryKind::AP;
    RecoveryItem item;
    // Points held when Create ran, without those of the chosen items.
    int userPoint = 0;
    // 0 until Create, then kept from 1 up to the largest allowed count.
    int selectCount = 0;
    // Points of the whole choice, set by CalcItemData: 3 items of 20 give 60.
    int itemPoint = 0;
    int maxPoint = 0;
    // Set when no item can be used; both arrows are then hidden and MAX_TEXT replaces the
    // calculation.
    bool IsFreeze = false;
    // Points by rarity, read from the ordinary items of the chosen kind. Event items are looked up
    // here by their rarity too.
    std::map<int, int> pointList;

    [[nodiscard]] int ItemPoint() const { return itemPoint; }
    [[nodiscard]] int SelectNum() const { return selectCount; }
    [[nodiscard]] int UserPoint() const { return userPoint; }
    [[nodiscard]] bool IsMaxPoint() const;
    // The points one item of the shown rarity gives; 0 when no ordinary item has that rarity.
    [[nodiscard]] int PointPerItem() const;

    void Create(const RecoveryItem& item, RecoveryKind type);
    // Takes a step, not a position: 1 and -1 move the choice by one, and the result is clamped.
    void GetSlider(int count);
    void CalcItemData();
    void CheckMaxPoint();
    void TapArrow(bool isNext);
    void SetSliderValue();

protected:
    // Connects the arrows and the slider; a widget that is not set is skipped.
    void Awake() override;

private:
    // The largest count whose points stay within the cap (at least 1).
    [[nodiscard]] int LargestCountUnderCap() const;
    // True while the code itself moves the slider, so those changes are not taken for the
    // player's.
    bool _applying = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&RecoveryItemUsePopup::TitleText, &RecoveryItemUsePopup::ItemText,
                     &RecoveryItemUsePopup::UserItemCountText, &RecoveryItemUsePopup::ItemCalcText,
                     &RecoveryItemUsePopup::IconFrame, &RecoveryItemUsePopup::ItemName,
                     &RecoveryItemUsePopup::Date, &RecoveryItemUsePopup::UserCount,
                     &RecoveryItemUsePopup::CountSlider, &RecoveryItemUsePopup::PrevButton,
                     &RecoveryItemUsePopup::NextButton, &RecoveryItemUsePopup::ItemImage);
};

}  // namespace Components
