/*
 * Drives the logo carousel as the data source of its scroller. A snap, an arrow or a tap on a logo
 * ends in Select, which stores the index and announces the gacha id. SetData only places the list
 * on its first entry and announces nothing, so the caller has to show that gacha itself. Update
 * rebuilds the layout whenever the height of the scroll area changes.
 */
#include "pages/gacha/GachaSelectScroller.h"

#include <cmath>
#include <string>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "pages/gacha/GachaSelectCellView.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {

void GachaSelectScroller::Awake() {
    Engine::ObjectRef<GachaSelectScroller> self(this);
    if (auto* list = _scroller.Get()) {
        list->snapping = false;
        list->scrollerSnapped.AddListener(
            [self](Platform::Scroller::Scroller&, int, int dataIndex, Platform::Scroller::CellView*) {
                auto* carousel = self.Get();
                // A snap back to the current logo is not a new selection and stays silent.
                if (carousel && dataIndex != carousel->_selectedIndex) carousel->Select(dataIndex);
            });
    }
    if (auto* next = _nextButton.Get())
        next->onClick.AddListener([self] {
            if (auto* carousel = self.Get()) carousel->OnClickNextButton();
        });
    if (auto* prev = _prevButton.Get())
        prev->onClick.AddListener([self] {
            if (auto* carousel = self.Get()) carousel->OnClickPrevButton();
        });
}

void GachaSelectScroller::OnDestroy() {
    if (auto* list = _scroller.Get()) {
        list->scrollerSnapped.RemoveAllListeners();
        // The list holds this object as its data source, so the link is cut before the object goes
        // away.
        list->SetDataSource(nullptr);
    }
    if (auto* next = _nextButton.Get()) next->onClick.RemoveAllListeners();
    if (auto* prev = _prevButton.Get()) prev->onClick.RemoveAllListeners();
    OnChangeSelectedGachaIdEvent.RemoveAllListeners();
}

void GachaSelectScroller::Update() {
    auto* list = _scroller.Get();
    if (!list) return;
    const float height = list->ScrollRectSize();
    // The stored height starts at -1, so the first real height triggers a layout, and later frames
    // return here until it changes.
    if (height == _lastScrollerHeight) return;
    _lastScrollerHeight = height;
    // Margins that let the first and the last logo sit in the middle.
    const float margin = std::trunc(height * 0.5f - _cellViewSize * 0.5f);
    // For a height of 400 and cells of 100 the margin is 200 - 50 = 150, which leaves exactly one
    // cell's room in the middle.
    list->padding.top = margin;
    list->padding.bottom = margin;
    list->ReloadData();
    // The reload follows new margins, so the selected logo has to be centred again.
    JumpAtOnce(_selectedIndex);
}

void GachaSelectScroller::SetData(const std::vector<int>& gachaIdList, int initialIndex) {
    _gachaIdList = gachaIdList;
    _selectedIndex = initialIndex;
    auto* list = _scroller.Get();
    if (!list) return;
    list->SetDataSource(this);
    list->ReloadData();
    if (initialIndex > 0) JumpAtOnce(initialIndex);
}

void GachaSelectScroller::JumpAtOnce(int index) {
    if (auto* list = _scroller.Get(); list && !_gachaIdList.empty()) list->JumpToDataIndex(index, 0.5f, 0.5f);
}

void GachaSelectScroller::JumpTo(int index) {
    auto* list = _scroller.Get();
    // The range test comes before the flag is set; a refused index must not leave _isJumping on,
    // as only the jump's completion clears it.
    if (!list || _isJumping || index < 0 || index >= static_cast<int>(_gachaIdList.size())) return;
    _isJumping = true;
    list->JumpToDataIndex(index, 0.5f, 0.5f, true, _jumpTweenType, _jumpTweenTime,
                          [self = Engine::ObjectRef<GachaSelectScroller>(this), index] {
                              auto* carousel = self.Get();
                              if (!carousel) return;
                              carousel->_isJumping = false;
                              // If a snap during the jump has already selected this index, it is
                              // not announced twice.
                              if (index != carousel->_selectedIndex) carousel->Select(index);
                          });
}

void GachaSelectScroller::Select(int index) {
    if (index < 0 || index >= static_cast<int>(_gachaIdList.size())) return;
    _selectedIndex = index;
    OnChangeSelectedGachaIdEvent.Invoke(_gachaIdList[index]);
}

void GachaSelectScroller::OnClickNextButton() {
    // The cast comes before the subtraction, because an unsigned size of 0 would wrap around. With
    // three ids the button works from index 0 and 1; with none the bound is -2.
    if (_selectedIndex <= static_cast<int>(_gachaIdList.size()) - 2) JumpTo(_selectedIndex + 1);
}

void GachaSelectScroller::OnClickPrevButton() {
    if (_selectedIndex > 0) JumpTo(_selectedIndex - 1);
}

int GachaSelectScroller::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_gachaIdList.size());
}

float GachaSelectScroller::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _cellViewSize;
}

Platform::Scroller::CellView* GachaSelectScroller::GetCellView(Platform::Scroller::Scroller& list,
                                                               int dataIndex, int) {
    if (!_cellTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(_gachaIdList.size())) return nullptr;
    auto* view = list.GetCellView(_cellTemplate.Get());
    auto* cell = dynamic_cast<GachaSelectCellView*>(view);
    // A view of another type is returned unfilled.
    if (!cell) return view;
    cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
    // A tap captures the index and not the cell, so it jumps to the entry the cell was filled for.
    cell->SetData(_gachaIdList[dataIndex], [self = Engine::ObjectRef<GachaSelectScroller>(this), dataIndex] {
        if (auto* carousel = self.Get()) carousel->JumpTo(dataIndex);
    });
    return cell;
}

}  // namespace Page::Gacha
