/*
 * Declares the chapter list as the data source of its own scroller. SetData comes first, then
 * PlayStartAnimation, and the owner listens to OnSelectChapterItemEvent to learn which chapter was
 * chosen.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "UI/Event.h"
#include "app/EnumList.h"
#include "model/Quest.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Quest {

class QuestChapterListAnimation;
class QuestChapterListItem;

// Brings a list's layout up to date before its cells are animated.
void ForceLayout(Platform::Scroller::Scroller* scroller);

// The chapters of one quest type as a recycling list; a tap on a playable chapter is raised as
// OnSelectChapterItemEvent.
class QuestChapterList : public Engine::Copyable<QuestChapterList, Engine::Behaviour>,
                         public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _chapterListScroller;
    Engine::ObjectRef<QuestChapterListItem> _chapterListItemTemplate;
    // Every cell has this same width, whatever its index.
    float _chapterListItemWidth = 150.0f;
    Engine::ObjectRef<QuestChapterListAnimation> _animationComponent;
    // The cell index is a position in this vector, so the two must change together through
    // SetData, which reloads the scroller.
    std::vector<Logic::Quest> _chapterDataList;
    // Raised only for chapters that are unlocked and still open; refused taps end in a message
    // inside OnClickChapterListItem.
    Engine::Event<const Logic::Quest&> OnSelectChapterItemEvent;

    [[nodiscard]] Platform::Scroller::Scroller* ChapterListScroller() const {
        return _chapterListScroller.Get();
    }
    void SetData(Zelvin::Game::EnumList::QuestType questType);
    void PlayStartAnimation();
    // Called from the cells with the tapped quest; decides between a refusal message and raising
    // the event.
    void OnClickChapterListItem(const Logic::Quest& quest);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // Lists the three object references; the width, the data and the event are left out.
    static constexpr auto REFS =
        Engine::Refs(&QuestChapterList::_chapterListScroller, &QuestChapterList::_chapterListItemTemplate,
                     &QuestChapterList::_animationComponent);
};

}  // namespace Page::Quest
