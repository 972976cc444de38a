/*
 * Declares the recovery popup bodies, the item record they pass around, the rules they share and
 * the interface that carries their requests. The diamond and item bodies live in one tab popup;
 * the item body opens a count body and both end in the confirmation body. Each body is
 * instantiated from its TEMPLATE name and then filled by Create, which expects the body to be
 * inside its popup already. The REFS tables name the object references of each class, with RunTime
 * around those that are set while the popup runs.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/EnumList.h"

class ButtonBase;
class Popup;
class PopupTab;
class User;

namespace DTO {
struct DTOItem;
struct DTOEventItem;
}  // namespace DTO

namespace Components {

using RecoveryKind = Zelvin::Game::EnumList::RecoveryItem;

// The two recovery requests, "shop/buy" and "item/consume". The API front implements them (request
// created by the front, SetData, Send with a success callback only) and installs itself; the
// callback gets the answer's player record. Until then nothing is sent.
class IRecoveryRequests {
public:
    using OnSuccess = std::function<void(std::shared_ptr<::User> user)>;
    virtual ~IRecoveryRequests() = default;
    // Called with SHOP_ID, the recovery kind's enum value as referenceId, and a number of 1.
    virtual void ShopBuy(int shopId, int referenceId, int number, OnSuccess onSuccess) = 0;
    // `isEvent` is 1 for an item with an event id and 0 otherwise; `number` is the count chosen in
    // the count body.
    virtual void ConsumeItem(int itemId, int number, int isEvent, OnSuccess onSuccess) = 0;

    // Keeps a bare pointer and takes no ownership, so the installed object must outlive its use.
    // Installing null turns requests off again, since senders test Installed() first.
    static void Install(IRecoveryRequests* requests) { Held() = requests; }
    [[nodiscard]] static IRecoveryRequests* Installed() { return Held(); }

private:
    static IRecoveryRequests*& Held() {
        // A local static in an inline member function gives one shared slot to all source files,
        // with no separate definition and already null at the first call.
        static IRecoveryRequests* held = nullptr;
        return held;
    }
};

// Texts and master values shared by the recovery bodies.
struct RecoveryRules {
    // The two point ids select the row of the point master from which Cap reads the upper limit.
    static constexpr int AP_POINT_ID = 301;
    static constexpr int BP_POINT_ID = 302;
    static constexpr int SHOP_ID = 2;
    // Shown in place of a date when an item has none, as is the case for ordinary items.
    static constexpr const char* NO_DATE = "なし";
    // Tests for BP only, so any other value is treated as AP. Cap, UserPoint, ItemType and the
    // sprite choice follow the same rule.
    [[nodiscard]] static std::string Name(RecoveryKind mode) {
        return mode == RecoveryKind::BP ? "BP" : "AP";
    }
    [[nodiscard]] static const char* ItemType(RecoveryKind mode) {
        // These words are compared with the type of item and event item rows, so they must match
        // the master data exactly.
        return mode == RecoveryKind::BP ? "Battle" : "Action";
    }
    [[nodiscard]] static int Cap(RecoveryKind mode);
    [[nodiscard]] static int UserPoint(RecoveryKind mode);
    [[nodiscard]] static std::string Calc(int total, int added, char sign = '+');
    // Merges an answer into the player and saves it.
    static void MergeUser(const std::shared_ptr<::User>& user);
};

// A flat copy of what the cell and the count body show, for ordinary and event items alike. It
// holds no link to the player record, so userCount is the stock at the time the list was built.
struct RecoveryItem {
    int id = 0;
    // 0 for an ordinary item; any other value marks an event item and changes both the icon's
    // asset type and the request.
    int eventId = 0;
    // The key under which the count body finds the points one item gives.
    int rarity = 0;
    std::string name;
    std::string description;
    int userCount = 0;
    int effect = 0;
    // End of the event for event items, empty for ordinary ones.
    std::string date;

    RecoveryItem() = default;
    RecoveryItem(const DTO::DTOItem& item, int num);
    RecoveryItem(const DTO::DTOEventItem& item, int num, std::string date);
};

// Shows the result of a recovery from the numbers it is given; it does not read the player record.
class ApBpRecoveryConfirmPopup : public Engine::Copyable<ApBpRecoveryConfirmPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryConfirmPopup";
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> ItemText;
    Engine::ObjectRef<Engine::Text> UserItemCountText;
    Engine::ObjectRef<Engine::Text> ItemCalcText;
    Engine::ObjectRef<Engine::Image> ItemImage;
    // Indexed by kind, AP at 0 and BP at 1.
    std::vector<std::shared_ptr<Engine::Sprite>> ItemImageList;

    void Create(RecoveryKind type, int userCount, int point);
    static constexpr auto REFS =
        Engine::Refs(&ApBpRecoveryConfirmPopup::TitleText, &ApBpRecoveryConfirmPopup::ItemText,
                     &ApBpRecoveryConfirmPopup::UserItemCountText, &ApBpRecoveryConfirmPopup::ItemCalcText,
                     &ApBpRecoveryConfirmPopup::ItemImage);
};

// Body of the diamond tab. It offers one fixed recovery, and its only choice is whether OK
// recovers, leads to the purchase popup or is hidden.
class ApBpDiaRecoveryPopup : public Engine::Copyable<ApBpDiaRecoveryPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryDiaPopup";
    static constexpr const char* PURCHASE_LABEL = "ダイヤ購入";
    Engine::ObjectRef<Engine::Text> PopupText;
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> WarningText;
    Engine::ObjectRef<Engine::Text> ItemText;
    Engine::ObjectRef<Engine::Text> UserItemCountText;
    Engine::ObjectRef<Engine::Text> ItemCalcText;
    Engine::ObjectRef<Engine::Text> UserDiaCountText;
    Engine::ObjectRef<Engine::Text> DiaCalcText;
    Engine::ObjectRef<Engine::Image> ItemImage;
    std::vector<std::shared_ptr<Engine::Sprite>> ItemImageList;
    std::string ConfirmPopup = std::string(ApBpRecoveryConfirmPopup::TEMPLATE);
    // The AP or BP held when the body was created, despite the name not a number of items.
    int itemNum = 0;
    // Points the sale gives, taken with `price` from the same shop row.
    int point = 0;
    int price = 0;
    RecoveryKind mode = RecoveryKind::AP;
    std::shared_ptr<::User> userData;
    // The enclosing tab popup, found in Create. Its parent is where the confirmation opens.
    Engine::ObjectRef<PopupTab> popup;

    void Create(RecoveryKind mode);
    void DiaConsumeCreate();
    void CheckDiaData();
    void TabEvent(int indexs);
    void UseDiaApi();
    void ShowConfirm();
    void OnClickTerms();

private:
    // Handle of the listener on the shared OK button, kept so that CheckDiaData can replace it; 0
    // when none is attached.
    Engine::ListenerToken _okToken = 0;

public:
    static constexpr auto REFS =
        Engine::Refs(&ApBpDiaRecoveryPopup::PopupText, &ApBpDiaRecoveryPopup::TitleText,
                     &ApBpDiaRecoveryPopup::WarningText, &ApBpDiaRecoveryPopup::ItemText,
                     &ApBpDiaRecoveryPopup::UserItemCountText, &ApBpDiaRecoveryPopup::ItemCalcText,
                     &ApBpDiaRecoveryPopup::UserDiaCountText, &ApBpDiaRecoveryPopup::DiaCalcText,
                     &ApBpDiaRecoveryPopup::ItemImage, Engine::RunTime(&ApBpDiaRecoveryPopup::popup));
};

// One row of the item list. The scroller may hand the same cell out again, so Create replaces both
// the shown item and the press action.
class RecoveryItemView : public Engine::Copyable<RecoveryItemView, Platform::Scroller::CellView> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryItemView";
    Engine::ObjectRef<Engine::GameObject> IconFrame;
    Engine::ObjectRef<Engine::Text> ItemName;
    Engine::ObjectRef<Engine::Text> Date;
    Engine::ObjectRef<Engine::Text> UserCount;
    RecoveryItem item;

    void Create(const RecoveryItem& item, RecoveryKind type, std::function<void(const RecoveryItem&)> action);

private:
    // Listener of the current fill, removed by the next one; 0 before the first.
    Engine::ListenerToken _pressToken = 0;

public:
    static constexpr auto REFS = Engine::Refs(&RecoveryItemView::IconFrame, &RecoveryItemView::ItemName,
                                              &RecoveryItemView::Date, &RecoveryItemView::UserCount);
};

// Lets the player choose how many of one item to use. selectCount is the value that counts;
// slider, arrows and labels are brought in line with it, and it stays between 1 and what the stock
// and cap allow.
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
    // Points held when the body was created; the cap is measured from here.
    int userPoint = 0;
    int selectCount = 0;
    // Points of the current selection, always PointPerItem times selectCount once CalcItemData has
    // run.
    int itemPoint = 0;
    int maxPoint = 0;
    // Set when not even one item may be used. Create never clears it, so a new body is needed for
    // another item.
    bool IsFreeze = false;
    // Points by rarity for the current kind, taken from the ordinary item rows.
    std::map<int, int> pointList;

    [[nodiscard]] int ItemPoint() const { return itemPoint; }
    [[nodiscard]] int SelectNum() const { return selectCount; }
    [[nodiscard]] int UserPoint() const { return userPoint; }
    [[nodiscard]] bool IsMaxPoint() const;
    // The points one item of the shown rarity gives; 0 when no ordinary item has that rarity.
    [[nodiscard]] int PointPerItem() const;

    void Create(const RecoveryItem& item, RecoveryKind type);
    // `count` is a step added to the current selection, not a new total.
    void GetSlider(int count);
    void CalcItemData();
    void CheckMaxPoint();
    void TapArrow(bool isNext);
    void SetSliderValue();

protected:
    void Awake() override;

private:
    // The largest count whose points stay within the cap (at least 1).
    [[nodiscard]] int LargestCountUnderCap() const;
    // True while the body itself writes to the slider, so SetSliderValue can tell those changes
    // from the player's.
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

// Body of the item tab and also the data source of its scroller, which asks it for the number,
// height and content of the cells. The scroller gets a plain pointer to it, so the body must live
// as long as the list uses it.
class ApBpItemRecoveryPopup : public Engine::Copyable<ApBpItemRecoveryPopup, Engine::Behaviour>,
                              public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryItemPopup";
    // Three units more than the 100 high cell template, which leaves a gap between rows.
    static constexpr float CELL_SIZE = 103.0f;
    static constexpr const char* NO_ITEM_TEXT = "回復アイテムがありません";
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    std::string cellViewPrefab = std::string(RecoveryItemView::TEMPLATE);
    Engine::ObjectRef<Engine::Text> PopupText;
    Engine::ObjectRef<Engine::Text> TitleText;
    std::string SelectedPopup = std::string(RecoveryItemUsePopup::TEMPLATE);
    std::string ConfirmPopup = std::string(ApBpRecoveryConfirmPopup::TEMPLATE);
    RecoveryKind mode = RecoveryKind::AP;
    std::vector<RecoveryItem> itemList;
    Engine::ObjectRef<PopupTab> popupTap;
    // The count popup opened last, kept so that a successful answer can close it.
    Engine::ObjectRef<Popup> popup;

    void Create(RecoveryKind mode);
    void GetItemData();
    void TabEvent(int index);
    void ShowSelectItem(const RecoveryItem& item);
    void UseItem(const RecoveryItem& item, int count, int userPoint, int itemPoint);
    // Null until an item has been chosen, and again once the count body is gone.
    [[nodiscard]] RecoveryItemUsePopup* CountBody() const { return _countBody.Get(); }

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

private:
    // Read by the OK handler of the count popup to get the chosen count and points.
    Engine::ObjectRef<RecoveryItemUsePopup> _countBody;

public:
    // Placed after the private section because a static member's initializer can only name members
    // declared above it.
    static constexpr auto REFS = Engine::Refs(
        &ApBpItemRecoveryPopup::scroller, &ApBpItemRecoveryPopup::PopupText,
        &ApBpItemRecoveryPopup::TitleText, Engine::RunTime(&ApBpItemRecoveryPopup::popupTap),
        Engine::RunTime(&ApBpItemRecoveryPopup::popup), Engine::RunTime(&ApBpItemRecoveryPopup::_countBody));
};

// Opens the tabbed recovery popup (diamonds, items) under `parent`, as the facade's
// ShowRecoveryPopup does; answers the popup.
PopupTab* OpenRecoveryPopup(RecoveryKind recovery, Engine::Transform* parent);
void RegisterRecoveryPopupTemplates();

}  // namespace Components
