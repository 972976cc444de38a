#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "UI/Event.h"
#include "pages/story/ChapterListItem.h"

namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;

namespace Page::StoryList {

// The horizontal chapter strip of the story list with its previous and next buttons.
class ChapterList : public Engine::Copyable<ChapterList, Engine::Behaviour>,
                    public Platform::Scroller::IScrollerDataSource {
public:
    using ChapterListItemData = ChapterListItem::ChapterListItemData;

    static constexpr float CELL_OFFSET = 0.1f;
    static constexpr float SCROLL_TIME = 0.2f;

    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    Engine::ObjectRef<ChapterListItem> _cellViewPrefab;
    float _cellViewSize = 160.0f;
    Engine::ObjectRef<ButtonBase> _prevButton;
    Engine::ObjectRef<ButtonBase> _nextButton;
    std::vector<ChapterListItemData> _dataList;
    // Shared by every strip and kept across pages: a new strip starts from the last choice
    // until SetData replaces it.
    static inline int _selectedChapterListItemId = 0;
    Engine::Event<const ChapterListItemData&> onClickItem;

    void SetData(std::vector<ChapterListItemData> dataList, int initialSelectedItemId);
    void OnClickItem(const ChapterListItemData& data);
    // Brings entry `targetIndex` to the strip's start (a tenth of a cell in, so the one before
    // it peeks out; entry 0 flush).
    void ButtonScroll(int targetIndex);
    void OnClickPrev();
    void OnClickNext();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

protected:
    void OnDestroy() override;

private:
    bool _bound = false;

public:
    static constexpr auto REFS = Engine::Refs(&ChapterList::_scroller, &ChapterList::_cellViewPrefab,
                                              &ChapterList::_prevButton, &ChapterList::_nextButton);
};

}  // namespace Page::StoryList
