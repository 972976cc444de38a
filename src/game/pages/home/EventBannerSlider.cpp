/*
 * Feeds the home banners to a looping scroller and keeps the page dots in step. Initialize stores
 * the banners, makes this object the data source and hooks up the arrows; the scroller then asks
 * for its cells through GetCellView. Arrow taps go through JumpToDataIndex, and both the callback
 * of a jump and a snap lead to UpdateView, which records the selected index and sets the dot.
 */
#include "pages/home/EventBannerSlider.h"

#include <string>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "pages/home/EventBannerCell.h"
#include "ui/ButtonBase.h"
#include "ui/SliderDot.h"

namespace Page::Mypage {

void EventBannerSlider::Initialize(const std::vector<API::BannerData>& banners) {
    _banner.clear();
    // Taken from the input, since _banner may be doubled below: for banners A and B it becomes A B
    // A B while this stays 2.
    _originalBannerNum = static_cast<int>(banners.size());
    if (banners.size() == 2) {
        _banner = {banners[0], banners[1], banners[0], banners[1]};
    } else {
        _banner = banners;
    }
    if (!scroller) {
        return;
    }
    scroller->SetDataSource(this);
    // With no banner or just one there is nothing to page through, so looping is off, dots and
    // arrows are hidden, and the listeners below are not added.
    if (_banner.size() < 2) {
        scroller->loop = false;
        if (_sliderDot) _sliderDot->GetGameObject()->SetActive(false);
        if (_rightBtn) _rightBtn->GetGameObject()->SetActive(false);
        if (_leftBtn) _leftBtn->GetGameObject()->SetActive(false);
        return;
    }
    Engine::ObjectRef<EventBannerSlider> self(this);
    scroller->scrollerSnapped.AddListener([self](Platform::Scroller::Scroller& list, int cellIndex,
                                                 int dataIndex, Platform::Scroller::CellView* view) {
        if (self) self->ScrollerSnapped(list, cellIndex, dataIndex, view);
    });
    if (_sliderDot) {
        _sliderDot->Initialize(_originalBannerNum);
    }
    scroller->ReloadData();
    if (_rightBtn) {
        _rightBtn->onClick.AddListener([self] {
            if (self) self->OnClickNextButton();
        });
    }
    if (_leftBtn) {
        _leftBtn->onClick.AddListener([self] {
            if (self) self->OnClickPrevButton();
        });
    }
}

int EventBannerSlider::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_banner.size());
}

float EventBannerSlider::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* EventBannerSlider::GetCellView(Platform::Scroller::Scroller& list,
                                                             int dataIndex, int) {
    if (!cellTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(_banner.size())) {
        return nullptr;
    }
    auto* view = list.GetCellView(cellTemplate.Get());
    auto* cell = dynamic_cast<EventBannerCell*>(view);
    if (!cell) {
        return view;
    }
    cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
    cell->SetData(_banner[dataIndex]);
    return cell;
}

void EventBannerSlider::OnClickNextButton() {
    const int count = static_cast<int>(_banner.size());
    if (count == 0) return;
    JumpToDataIndex(_selectedIndex + 1 >= count ? 0 : _selectedIndex + 1, true);
}

void EventBannerSlider::OnClickPrevButton() {
    const int count = static_cast<int>(_banner.size());
    if (count == 0) return;
    JumpToDataIndex(_selectedIndex - 1 < 0 ? count - 1 : _selectedIndex - 1, true);
}

void EventBannerSlider::JumpToDataIndex(int index, bool animation) {
    if (!scroller) return;
    Engine::ObjectRef<EventBannerSlider> self(this);
    // _selectedIndex is changed in the callback and not here, so until the scroller reports back
    // the arrows still count from the old page.
    scroller->JumpToDataIndex(
        index, 0.0f, 0.0f, false, Platform::Tween::Ease::InSine, animation ? JUMP_TIME : 0.0f,
        [self, index] {
            if (self) self->UpdateView(index);
        },
        Platform::Scroller::LoopJumpDirection::Closest);
}

void EventBannerSlider::ScrollerSnapped(Platform::Scroller::Scroller&, int, int dataIndex,
                                        Platform::Scroller::CellView*) {
    UpdateView(dataIndex);
}

void EventBannerSlider::UpdateView(int index) {
    // A jump and a snap may report the same page, so repeats are dropped. Index 0 is let through
    // because _selectedIndex starts at 0, and a first report of 0 would otherwise not reach the
    // dots.
    if (index != 0 && index == _selectedIndex) {
        return;
    }
    _selectedIndex = index;
    int dot = index;
    // Cells of the second copy share the dots of the first: with two banners, index 3 gives dot 3
    // - 2 = 1.
    if (static_cast<int>(_banner.size()) != _originalBannerNum && index >= _originalBannerNum) {
        dot -= _originalBannerNum;
    }
    if (_sliderDot) {
        _sliderDot->Active(dot);
    }
}

}  // namespace Page::Mypage
