#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "Tween/Ease.h"
#include "UI/Event.h"

namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;

namespace Page::Gacha {

class GachaSelectCellView;

// The vertical carousel of gacha logos: one logo sits in the middle; a drag snaps to one, the
// arrows and a tap on a logo jump to one; each new selection is announced once.
class GachaSelectScroller : public Engine::Copyable<GachaSelectScroller, Engine::Behaviour>,
                            public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    Engine::ObjectRef<GachaSelectCellView> _cellTemplate;
    Engine::ObjectRef<ButtonBase> _nextButton;
    Engine::ObjectRef<ButtonBase> _prevButton;
    float _cellViewSize = 100.0f;
    Platform::Tween::Ease _jumpTweenType = Platform::Tween::Ease::OutQuad;
    float _jumpTweenTime = 0.2f;
    std::vector<int> _gachaIdList;
    int _selectedIndex = 0;
    bool _isJumping = false;
    float _lastScrollerHeight = -1.0f;

    Engine::Event<int> OnChangeSelectedGachaIdEvent;

    void SetData(const std::vector<int>& gachaIdList, int initialIndex);
    // A jump started by a tap or an arrow; ignored while another runs.
    void JumpTo(int index);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    void OnClickNextButton();
    void OnClickPrevButton();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void JumpAtOnce(int index);
    void Select(int index);

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaSelectScroller::_scroller, &GachaSelectScroller::_cellTemplate,
                     &GachaSelectScroller::_nextButton, &GachaSelectScroller::_prevButton);
};

}  // namespace Page::Gacha
