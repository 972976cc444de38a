/*
 * Supplies a scroller with chapter cells and keeps track of the selected chapter. SetData stores
 * the rows and reloads the scroller, which gets the count, width and filled cells from the data
 * source methods. A tap travels from the cell's delegate to OnClickItem, which may move the shared
 * selection and then raises onClickItem.
 */
#include "pages/story/ChapterList.h"

#include <utility>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::StoryList {

void ChapterList::OnDestroy() {
    if (_prevButton) _prevButton->onClick.RemoveAllListeners();
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
}

void ChapterList::SetData(std::vector<ChapterListItemData> dataList, int initialSelectedItemId) {
    _dataList = std::move(dataList);
    // Must be set before ReloadData, because a cell compares its id with this value while it is
    // being filled.
    _selectedChapterListItemId = initialSelectedItemId;
    if (!_bound) {
        _bound = true;
        PageKit::Bind(_prevButton.Get(), *this, &ChapterList::OnClickPrev);
        PageKit::Bind(_nextButton.Get(), *this, &ChapterList::OnClickNext);
    }
    if (!_scroller) return;
    _scroller->SetDataSource(this);
    _scroller->ReloadData();
}

void ChapterList::OnClickItem(const ChapterListItemData& data) {
    // Tapping a locked or already selected chapter leaves the selection alone, but the event below
    // is still raised, so listeners have to check isLocked themselves.
    if (data.id != _selectedChapterListItemId && !data.isLocked) {
        _selectedChapterListItemId = data.id;
        if (_scroller) _scroller->RefreshActiveCellViews();
    }
    onClickItem.Invoke(data);
}

void ChapterList::ButtonScroll(int targetIndex) {
    if (!_scroller) return;
    _scroller->JumpToDataIndex(targetIndex, 0.0f, targetIndex == 0 ? 0.0f : CELL_OFFSET, true,
                               Platform::Scroller::Scroller::Ease::InQuad, SCROLL_TIME, {},
                               Platform::Scroller::LoopJumpDirection::Closest);
}

void ChapterList::OnClickPrev() {
    if (!_scroller) return;
    const int first = _scroller->StartDataIndex();
    ButtonScroll(first != 0 ? first - 1 : 0);
}

void ChapterList::OnClickNext() {
    if (!_scroller) return;
    const int first = _scroller->StartDataIndex();
    // The cast precedes the subtraction, so an empty list gives -1 instead of a wrapped unsigned
    // value. With 5 rows and an end index of 4, the target stays at the current first entry.
    const bool lastShown = _scroller->EndDataIndex() >= static_cast<int>(_dataList.size()) - 1;
    ButtonScroll(lastShown ? first : first + 1);
}

int ChapterList::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_dataList.size());
}

float ChapterList::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _cellViewSize;
}

Platform::Scroller::CellView* ChapterList::GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                                       int) {
    auto* cell = dynamic_cast<ChapterListItem*>(scroller.GetCellView(_cellViewPrefab.Get()));
    // An index outside the rows hands the cell back unfilled, and a failed cast returns null.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_dataList.size())) return cell;
    cell->SetData(_dataList[dataIndex]);
    Engine::ObjectRef<ChapterList> self(this);
    cell->onClickDelegate = [self](const ChapterListItemData& data) {
        if (auto* list = self.Get()) list->OnClickItem(data);
    };
    cell->GetGameObject()->SetActive(true);
    return cell;
}

}  // namespace Page::StoryList
