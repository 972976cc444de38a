/*
 * Declares the pager that sits between the scroller and the banner cells. The scroller pulls the
 * count, sizes and cells from it through IScrollerDataSource and reports a settled page through
 * ScrollerSnapped, while the arrows send jumps the other way. Both directions meet in UpdateView.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "net/api/messages/HomeNoticeRequest.h"

namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;
class SliderDot;

namespace Page::Mypage {

class EventBannerCell;

// The looping pager of home banners, with arrows and page dots. Two banners are shown twice in a
// row so that the loop has enough cells to wrap through.
class EventBannerSlider : public Engine::Copyable<EventBannerSlider, Engine::Behaviour>,
                          public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float CELL_SIZE = 485.0f;
    // Used when JumpToDataIndex is asked to animate; otherwise the jump time is 0.
    static constexpr float JUMP_TIME = 0.3f;

    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<EventBannerCell> cellTemplate;
    Engine::ObjectRef<ButtonBase> _rightBtn;
    Engine::ObjectRef<ButtonBase> _leftBtn;
    Engine::ObjectRef<SliderDot> _sliderDot;
    // One entry for each cell, so four when two banners were given; the arrows wrap around by this
    // size.
    std::vector<API::BannerData> _banner;
    // An index into _banner, not a dot number: with two banners it runs from 0 to 3.
    int _selectedIndex = 0;
    // The number of banners before any doubling, which is also the number the dots are initialized
    // with.
    int _originalBannerNum = 0;

    void Initialize(const std::vector<API::BannerData>& banners);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    void OnClickNextButton();
    void OnClickPrevButton();
    void JumpToDataIndex(int index, bool animation);
    void ScrollerSnapped(Platform::Scroller::Scroller& scroller, int cellIndex, int dataIndex,
                         Platform::Scroller::CellView* cellView);
    void UpdateView(int index);

    static constexpr auto REFS = Engine::Refs(&EventBannerSlider::scroller, &EventBannerSlider::cellTemplate,
                                              &EventBannerSlider::_rightBtn, &EventBannerSlider::_leftBtn,
                                              &EventBannerSlider::_sliderDot);
};

}  // namespace Page::Mypage
