/*
 * Declares a component that owns the love story rows and also serves them to the scroller as its
 * data source. Callers pick a character through SetCharaId, and the scroller reads the rows back
 * through the three overrides. Both references in REFS have to be set before any row can show.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Chara.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Platform::Scroller {
class Scroller;
}
namespace Components::StoryListItem {
class StoryListItem;
}

namespace Page::Gallan {

// The love stories of one character on the memory page: open, locked by rank, or locked until the
// story before is read; an open one asks and plays.
class GallanLoveStoryScrollController
    : public Engine::Copyable<GallanLoveStoryScrollController, Engine::Behaviour>,
      public Platform::Scroller::IScrollerDataSource {
public:
    // One height for all rows; GetCellViewSize returns it whatever the index.
    static constexpr float ROW_SIZE = 84.0f;
    static constexpr const char* TITLE = "恋愛ストーリー";
    static constexpr const char* QUESTION_SUFFIX = "を読みますか？";

    // Kept in display order: the scroller's dataIndex is an index into this vector.
    std::vector<GallanMemoryListItem> _storyList;
    // Copy taken in ResetStory, so it does not follow later changes to the user's data.
    Logic::Chara _userChara{};
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<Components::StoryListItem::StoryListItem> cellViewPrefab;
    int _charaId = 0;

    [[nodiscard]] int CharaId() const { return _charaId; }
    void SetCharaId(int charaId, bool resetStory);
    void ResetStory();
    void OnClickStory(int storyId);

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(&GallanLoveStoryScrollController::scroller,
                                              &GallanLoveStoryScrollController::cellViewPrefab);

protected:
    void Start() override;

private:
    void Attach();
    void OpenStory(int storyId, bool alreadyRead) const;

    // Set once this object has been given to the scroller as its data source.
    bool _attached = false;
};

}  // namespace Page::Gallan
