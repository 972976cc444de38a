/*
 * Fills the item page from the player's data and keeps the detail panel in step with the selected
 * icon. ItemContorller builds the entry list, then acts as the scroller's data source, giving it a
 * row count, a fixed height and filled rows. ItemView spreads a slice of the list over its cells
 * and attaches a listener to each occupied cell's toggle. A selection travels from that listener
 * through CheckItem to MakeItemIcon, which writes the name, count, description and expiry.
 */
#include "pages/menu/ItemContorller.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "app/AC.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/TicketMasterAccessor.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "ui/BarsWhenReady.h"
#include "ui/header/Header.h"
#include "ui/icon/Icon.h"

namespace Page::ItemList {
namespace {

using Zelvin::Game::MasterDataAccessor;

// BuildItemList writes these same values into assetId, so the two sets must stay equal; an id with
// no case below yields an empty description.
constexpr int POINT = 3;
constexpr int ITEM = 4;
constexpr int TICKET = 5;
constexpr int EVENT_ITEM = 13;

std::string Description(const UserItem& item) {
    switch (item.assetId) {
        case POINT:
            return MasterDataAccessor::point->Find(item.masterId).description;
        case ITEM:
            return MasterDataAccessor::item->Find(item.masterId).description;
        case TICKET:
            return MasterDataAccessor::ticket->Find(item.masterId).description;
        case EVENT_ITEM:
            return MasterDataAccessor::eventItem->Find(item.masterId).description;
        default:
            return {};
    }
}

}  // namespace

void ItemCell::Create(const std::optional<UserItem>& entry) {
    item = entry;
    GetGameObject()->SetActive(entry.has_value());
    if (!entry) return;
    if (auto* icon = IconPref.Get())
        icon->Create(entry->assetId, entry->masterId, std::min(entry->number, ICON_NUMBER_LIMIT), 0, 0);
}

void ItemCell::SelectedItem(bool isOn) {
    if (Selected) Selected->SetActive(isOn);
}

// The row covers the entries from `index` onward, one per cell. With 7 entries and index 5, the
// first two cells take entries 5 and 6, and the other three get no entry and are hidden.
void ItemView::Create(const std::vector<UserItem>& data, int index, Engine::ToggleGroup* checkControl,
                      Action action) {
    Engine::ObjectRef<ItemView> self(this);
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        auto* cell = rowCellViews[i].Get();
        if (!cell) continue;
        const std::size_t at = static_cast<std::size_t>(index) + i;
        std::optional<UserItem> entry;
        if (at < data.size()) entry = data[at];
        cell->Create(entry);
        auto* toggle = cell->toggle.Get();
        if (!toggle) continue;
        // The old listener still holds the entry this cell showed before, so it goes before the
        // toggle is touched; otherwise a tap would also report that earlier entry.
        toggle->onValueChanged.RemoveAllListeners();
        // A recycled row shows the selection of the entries it now holds.
        toggle->SetGroup(nullptr);
        // The state is cleared while the toggle is outside the group and without a notification,
        // so refilling a row does not run CheckItem.
        toggle->SetIsOnWithoutNotify(false);
        cell->SelectedItem(false);
        toggle->SetGroup(checkControl);
        if (entry) {
            // The listener keeps its own copy of the entry, so it does not depend on `data` or the
            // loop's local after Create returns.
            toggle->onValueChanged.AddListener([self, item = *entry, action](bool isOn) {
                if (self) self->CheckItem(isOn, item, action);
            });
        }
    }
    // The first entry is selected whenever the first row is built.
    if (index == 0 && !rowCellViews.empty() && rowCellViews[0] && rowCellViews[0]->item) {
        // This runs after the loop because the listeners must be in place for the change to reach
        // CheckItem and fill the detail panel.
        if (auto* first = rowCellViews[0]->toggle.Get()) first->SetIsOn(true);
    }
}

// Marks are redrawn from each toggle's current state, not from `isOn`, which describes just the
// toggle that changed. A toggle being switched off also arrives here, and then the marks update
// but the action is not run.
void ItemView::CheckItem(bool isOn, const UserItem& data, const Action& action) {
    for (const auto& ref : rowCellViews) {
        if (auto* cell = ref.Get()) cell->SelectedItem(cell->toggle && cell->toggle->IsOn());
    }
    if (isOn && action) action(data);
}

void ItemContorller::Create() {
    Bars::WhenHeaderReady(
        [](Components::Header& header) { header.SetTitle("アイテム一覧", Components::Header::TIPS_NONE); });
    // The list must be ready before ReloadData, since the scroller's row count and cells are taken
    // from it.
    if (LocalData::User) itemList = BuildItemList(*LocalData::User, Zelvin::Game::GameDateTime::Now());
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->ReloadData();
    }
}

void ItemContorller::MakeItemIcon(const UserItem& item) {
    // The expiry block is hidden first, so an entry without an expiry, which returns early below,
    // does not keep the previous ticket's time.
    if (_itemDeleteAt) _itemDeleteAt->SetActive(false);
    if (ItemTitle) ItemTitle->SetText(IconMaker::GetItemName(item.assetId, item.masterId, 0));
    if (itemNum) itemNum->SetText("×" + std::to_string(item.number));
    if (ItemContent) ItemContent->SetText(AC::ReplaceNewlineCode(Description(item)));
    if (!item.deletedAt) return;
    if (_itemDeleteAt) _itemDeleteAt->SetActive(true);
    const TimeLeft left = TimeLeftText(*item.deletedAt, Zelvin::Game::GameDateTime::Now());
    if (_deleteTimeText) _deleteTimeText->SetText(left.text);
    if (_deleteText) _deleteText->GetGameObject()->SetActive(left.showCaption);
}

int ItemContorller::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return RowCount(static_cast<int>(itemList.size()));
}

float ItemContorller::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

Platform::Scroller::CellView* ItemContorller::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                          int) {
    if (!rowTemplate) return nullptr;
    auto* row = dynamic_cast<ItemView*>(list.GetCellView(rowTemplate.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<ItemContorller> self(this);
    // The start index uses the field while RowCount divides by the constant, so both must hold the
    // same number. At 5 per row, row 2 starts at entry 10.
    row->Create(itemList, numberOfCellsPerRow * dataIndex, CheckControl.Get(), [self](const UserItem& item) {
        if (self) self->MakeItemIcon(item);
    });
    return row;
}

}  // namespace Page::ItemList
