/*
 * Declares the data source behind the event banner strip, which owns the rows, answers the
 * scroller's requests for them and raises an event on a tap.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "UI/Event.h"
#include "masterdata/records/DTOEventMaster.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::MemoryTopScene {

class MemoryStoryEventListItem;

// The horizontal strip of event banners; a tap raises the event its cell shows.
class MemoryEventStoryList : public Engine::Copyable<MemoryEventStoryList, Engine::Behaviour>,
                             public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _listScroller;
    Engine::ObjectRef<MemoryStoryEventListItem> _listItemPrefab;
    // Used for every index, so all cells are equally wide. The page template overwrites this
    // default with its own cell width.
    float _listItemWidth = 620.0f;
    std::vector<DTO::DTOEventMaster> _eventMasterList;
    // The reference leads back to the tapped cell's stored event, which the next fill overwrites;
    // a listener that needs it later should copy it.
    Engine::Event<const DTO::DTOEventMaster&> OnSelectItemEvent;

    // Without a scroller the rows are still stored, but nothing is reloaded.
    void SetData(std::vector<DTO::DTOEventMaster> rows);
    void OnClickListItem(const DTO::DTOEventMaster& event);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(&MemoryEventStoryList::_listScroller, &MemoryEventStoryList::_listItemPrefab);
};

}  // namespace Page::MemoryTopScene
