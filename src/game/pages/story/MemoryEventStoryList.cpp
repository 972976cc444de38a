/*
 * Feeds event rows to a horizontal scroller and passes taps on. SetData stores the rows before the
 * reload, since the data source methods read them, and a tapped cell reports its event through
 * OnClickListItem to OnSelectItemEvent.
 */
#include "pages/story/MemoryEventStoryList.h"

#include <utility>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "pages/story/MemoryStoryEventListItem.h"

namespace Page::MemoryTopScene {

void MemoryEventStoryList::SetData(std::vector<DTO::DTOEventMaster> rows) {
    _eventMasterList = std::move(rows);
    if (!_listScroller) return;
    _listScroller->SetDataSource(this);
    _listScroller->ReloadData();
}

void MemoryEventStoryList::OnClickListItem(const DTO::DTOEventMaster& event) {
    OnSelectItemEvent.Invoke(event);
}

int MemoryEventStoryList::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_eventMasterList.size());
}

float MemoryEventStoryList::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _listItemWidth;
}

Platform::Scroller::CellView* MemoryEventStoryList::GetCellView(Platform::Scroller::Scroller& scroller,
                                                                int dataIndex, int) {
    auto* cell = dynamic_cast<MemoryStoryEventListItem*>(scroller.GetCellView(_listItemPrefab.Get()));
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_eventMasterList.size())) return cell;
    cell->SetData(_eventMasterList[dataIndex]);
    Engine::ObjectRef<MemoryEventStoryList> self(this);
    // Requested on every fill, though a cell keeps just the first handler. That is enough, because
    // the handler receives the event the cell holds at tap time, not one captured here.
    cell->AddOnClickEventOnce([self](const DTO::DTOEventMaster& event) {
        if (auto* list = self.Get()) list->OnClickListItem(event);
    });
    // The template cell is built inactive, so the cell has to be switched on here.
    cell->GetGameObject()->SetActive(true);
    return cell;
}

}  // namespace Page::MemoryTopScene
