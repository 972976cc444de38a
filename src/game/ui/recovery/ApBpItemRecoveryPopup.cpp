/*
 * Lists the held items that can recover the chosen kind of points and carries one of them through
 * to use. The list is built once and served to the scroller through the data source methods.
 * Tapping a cell opens the count popup, its OK button hands the chosen count to the request, and
 * the answer closes both popups before the confirmation opens. Handlers go through object
 * references and test them, so a late tap or answer does nothing to a body that is gone.
 */
#include "ui/recovery/ApBpItemRecoveryPopup.h"

#include <algorithm>
#include <utility>

#include "Core/Transform.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/recovery/IRecoveryRequests.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using Zelvin::Game::MasterDataAccessor;
using namespace RecoveryParts;

void ApBpItemRecoveryPopup::Create(RecoveryKind recovery) {
    mode = recovery;
    popupTap = GetGameObject()->GetComponentInParent<PopupTab>();
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    AddTabAction(popupTap.Get(), [self](int index) {
        if (auto* body = self.Get()) body->TabEvent(index);
    });
    SetText(PopupText, Title(mode));
    // The list is filled before the scroller gets its source, so ReloadData already sees the final
    // number of cells.
    GetItemData();
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

// Rebuilds the list in the order of the player's own records. Records with a count of 0 or less
// are skipped, and with no player the list stays empty.
void ApBpItemRecoveryPopup::GetItemData() {
    itemList.clear();
    const auto events = AppliEventManager::GetEventMaster(AppliEventManager::EventType::ALL,
                                                          AppliEventManager::TermType::BEFORE_END, 0);
    const std::string type = RecoveryRules::ItemType(mode);
    const auto rows = MasterDataAccessor::item->FindByType(type);
    if (LocalData::User) {
        for (const auto& owned : LocalData::User->Item) {
            if (!owned || owned->number <= 0) continue;
            auto running =
                std::ranges::find_if(events, [&](const auto& e) { return e.id == owned->eventId; });
            if (running != events.end()) {
                const auto& row = MasterDataAccessor::eventItem->Find(owned->masterId);
                // Both checks are needed: the row must belong to the same event as the held record
                // and must recover the chosen kind. The event's end is passed along so the count
                // popup can show a date.
                if (row.eventId == owned->eventId && row.type == type)
                    itemList.emplace_back(row, owned->number, running->endAt);
            }
            for (const auto& row : rows)
                if (row.id == owned->masterId) itemList.emplace_back(row, owned->number);
        }
    }
    if (itemList.empty()) SetText(TitleText, NO_ITEM_TEXT);
}

void ApBpItemRecoveryPopup::TabEvent(int index) {
    // Tab 1 is this one. Its items are confirmed in the count popup, so the shared second button
    // is hidden here; the diamond tab sets it again when tab 0 is selected.
    if (index != 1) return;
    if (auto* ok = SecondButton(popupTap.Get())) ok->SetVisible(false);
}

void ApBpItemRecoveryPopup::ShowSelectItem(const RecoveryItem& shown) {
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.size = PopupTypes::Size::L;
    // UseItem closes the count popup once the answer has arrived, so it should not close by itself
    // on the tap.
    options.allowAutoClose = false;
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    // The count body does not exist yet when this handler is made, so it is looked up through
    // _countBody at the tap. The item is captured by value and does not depend on the list.
    options.okButtonDelegate = [self, shown] {
        auto* body = self.Get();
        if (!body) return;
        auto* count = body->_countBody.Get();
        if (!count) return;
        body->UseItem(shown, count->SelectNum(), count->UserPoint(), count->ItemPoint());
    };
    Popup* opened = nullptr;
    // The count popup is opened beside the tab popup, not inside it.
    auto* parent = popupTap ? popupTap->GetTransform()->Parent() : GetTransform()->Parent();
    auto* count =
        OpenBodyPopup<RecoveryItemUsePopup>(parent, Title(mode), SelectedPopup, std::move(options), &opened);
    popup = opened;
    _countBody = count;
    if (count) count->Create(shown, mode);
}

void ApBpItemRecoveryPopup::UseItem(const RecoveryItem& used, int count, int userPoint, int itemPoint) {
    auto* requests = IRecoveryRequests::Installed();
    if (!requests) return;
    Engine::ObjectRef<Popup> countPopup = popup;
    Engine::ObjectRef<PopupTab> tab = popupTap;
    // Both popups close before the confirmation opens, so it needs a parent outside them.
    Engine::ObjectRef<Engine::Transform> parent =
        popupTap ? popupTap->GetTransform()->Parent() : GetTransform()->Parent();
    const RecoveryKind kind = mode;
    const std::string confirm = ConfirmPopup;
    // The third argument tells event items from ordinary ones: an eventId of 0 sends 0, any other
    // sends 1.
    requests->ConsumeItem(
        used.id, count, used.eventId != 0 ? 1 : 0,
        [countPopup, tab, parent, kind, confirm, userPoint, itemPoint](std::shared_ptr<::User> user) {
            // The player is merged first, then the popups close. The confirmation uses the
            // captured points from before the use, so the merge does not change what it shows.
            RecoveryRules::MergeUser(user);
            if (auto* open = countPopup.Get()) open->Close();
            if (auto* open = tab.Get()) open->Close();
            ShowRecoveryConfirm(parent.Get(), confirm, kind, userPoint, itemPoint, PopupTypes::Size::S);
        });
}

int ApBpItemRecoveryPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(itemList.size());
}

float ApBpItemRecoveryPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* ApBpItemRecoveryPopup::GetCellView(Platform::Scroller::Scroller& list,
                                                                 int dataIndex, int) {
    // An index outside the list yields no cell; with 3 items only 0 to 2 are valid.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(itemList.size())) return nullptr;
    auto* cell = dynamic_cast<RecoveryItemView*>(list.GetCellView(cellViewPrefab));
    if (!cell) return nullptr;
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    // Filled on every request, so the cell shows the row for dataIndex whatever it held before.
    cell->Create(itemList[static_cast<std::size_t>(dataIndex)], mode, [self](const RecoveryItem& chosen) {
        if (auto* body = self.Get()) body->ShowSelectItem(chosen);
    });
    return cell;
}

}  // namespace Components
