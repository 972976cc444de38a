#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "UI/Event.h"
#include "app/EnumList.h"
#include "model/Deck.h"

namespace Engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;

namespace Components::CommonDeckSelectScroller {

class CommonDeckSelectScrollerItem;

// The page-snapping team picker over the teams of one deck type: one page per team number with
// its five cards, a dot per page, next and previous. Teams are shown, never changed here.
class CommonDeckSelectScroller : public Engine::Copyable<CommonDeckSelectScroller, Engine::Behaviour>,
                                 public Platform::Scroller::IScrollerDataSource {
public:
    using DeckType = Zelvin::Game::EnumList::DeckType;

    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    Engine::ObjectRef<CommonDeckSelectScrollerItem> _scrollerItemPrefab;
    float _scrollerItemWidth = 600.0f;
    Engine::ObjectRef<CommonDeckSelectScrollerItem> _initializedScrollerItem;
    Engine::ObjectRef<Engine::Transform> _scrollerProgressDotArea;
    Engine::ObjectRef<Engine::Toggle> _scrollerProgressDotPrefab;
    std::vector<Engine::ObjectRef<Engine::Toggle>> _scrollerProgressDotList;
    Engine::ObjectRef<ButtonBase> _nextButton;
    Engine::ObjectRef<ButtonBase> _prevButton;
    Engine::Event<const Deck&> OnChangeSelectedDeck;
    std::vector<Deck> _deckList;
    int _currentDeckListIndex = -1;
    int _maxDeckNum = 0;
    bool _isInitialized = false;
    DeckType _deckType = DeckType::PRACTICE;

    void Initialize(bool showMainSupportLabel);
    // Team numbers outside 1 to the page count are clamped into it.
    void SetData(DeckType deckType, int initialDeckNo);
    [[nodiscard]] const Deck& currentDeck() const;
    void Refresh();
    void JumpToDataIndex(int dataIndex, bool isAnimation, bool callCompleteCallback = false);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

protected:
    void OnDestroy() override;

private:
    void OnSelectDeck(int index);
    void OnClickNext();
    void OnClickPrev();
    Engine::ListenerToken _snapped = 0;

public:
    static constexpr auto REFS =
        Engine::Refs(&CommonDeckSelectScroller::_scroller, &CommonDeckSelectScroller::_scrollerItemPrefab,
                     Engine::RunTime(&CommonDeckSelectScroller::_initializedScrollerItem),
                     &CommonDeckSelectScroller::_scrollerProgressDotArea,
                     &CommonDeckSelectScroller::_scrollerProgressDotPrefab,
                     Engine::RunTime(&CommonDeckSelectScroller::_scrollerProgressDotList),
                     &CommonDeckSelectScroller::_nextButton, &CommonDeckSelectScroller::_prevButton);
};

// The picker laid out at 640 × 170 with its page, dots and buttons, hidden under `root` for the
// page to copy.
CommonDeckSelectScroller* BuildCommonDeckSelectScroller(Engine::GameObject& root);

}  // namespace Components::CommonDeckSelectScroller
