/*
 * Declares the list body that is both the owner of the love progress data and the scroller's data
 * source, so a reload of the scroller reads straight from its members.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Chara.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Profile {

class LoveProgressListItem;

// The own profile's love progress: one row per character of the master table.
class LoveProgressListContent : public Engine::Copyable<LoveProgressListContent, Engine::Behaviour>,
                                public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _loveProgressListScroller;
    // The authored row; it is copied rather than shown itself.
    Engine::ObjectRef<LoveProgressListItem> _loveProgressListItemTemplate;
    // The same size is reported for all rows, whatever their index.
    float _loveProgressListItemHeight = 120.0f;
    // Hidden copy of the template, made by the first successful SetData.
    Engine::ObjectRef<LoveProgressListItem> _initializedItem;
    // Copies of the characters in master table order; later changes to the user's characters
    // appear after another SetData.
    std::vector<Logic::Chara> _charaList;

    void SetData();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(&LoveProgressListContent::_loveProgressListScroller,
                                              &LoveProgressListContent::_loveProgressListItemTemplate,
                                              Engine::RunTime(&LoveProgressListContent::_initializedItem));
};

}  // namespace Page::Profile
