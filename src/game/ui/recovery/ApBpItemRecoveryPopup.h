/*
 * Declares the item tab's body, which is also the data source of its own scroller. It keeps the
 * listed items, a reference to the tab popup it sits in, and references to the count popup and
 * that popup's body while an item is being chosen.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"
#include "ui/recovery/RecoveryItem.h"
#include "ui/recovery/RecoveryItemUsePopup.h"
#include "ui/recovery/RecoveryItemView.h"
#include "ui/recovery/RecoveryRules.h"

class Popup;
class PopupTab;

namespace Components {

// The item tab of the recovery popup: recovers by using held items.
class ApBpItemRecoveryPopup : public Engine::Copyable<ApBpItemRecoveryPopup, Engine::Behaviour>,
                              public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryItemPopup";
    // Every cell has this size, whatever its index.
    static constexpr float CELL_SIZE = 103.0f;
    static constexpr const char* NO_ITEM_TEXT = "回復アイテムがありません";
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    std::string cellViewPrefab = std::string(RecoveryItemView::TEMPLATE);
    Engine::ObjectRef<Engine::Text> PopupText;
    Engine::ObjectRef<Engine::Text> TitleText;
    std::string SelectedPopup = std::string(RecoveryItemUsePopup::TEMPLATE);
    std::string ConfirmPopup = std::string(ApBpRecoveryConfirmPopup::TEMPLATE);
    RecoveryKind mode = RecoveryKind::AP;
    // A position here is the scroller's data index, so a change to the list needs a ReloadData to
    // keep the cells in step.
    std::vector<RecoveryItem> itemList;
    // The tab popup around this body, found by Create; when it is missing, new popups go under
    // this body's own parent.
    Engine::ObjectRef<PopupTab> popupTap;
    // The count popup opened last, kept so UseItem can close it after the answer.
    Engine::ObjectRef<Popup> popup;

    void Create(RecoveryKind mode);
    void GetItemData();
    void TabEvent(int index);
    void ShowSelectItem(const RecoveryItem& item);
    void UseItem(const RecoveryItem& item, int count, int userPoint, int itemPoint);
    [[nodiscard]] RecoveryItemUsePopup* CountBody() const { return _countBody.Get(); }

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

private:
    // The body inside popup. The OK handler reads the count and both point values from it, and
    // does nothing if it is gone.
    Engine::ObjectRef<RecoveryItemUsePopup> _countBody;

public:
    static constexpr auto REFS = Engine::Refs(
        &ApBpItemRecoveryPopup::scroller, &ApBpItemRecoveryPopup::PopupText,
        &ApBpItemRecoveryPopup::TitleText, Engine::RunTime(&ApBpItemRecoveryPopup::popupTap),
        Engine::RunTime(&ApBpItemRecoveryPopup::popup), Engine::RunTime(&ApBpItemRecoveryPopup::_countBody));
};

}  // namespace Components
