/*
 * Declares the popup body that holds the stage's sorted rewards and answers the scroller's
 * questions about them.
 */
#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/DTOBattleReward.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Rehearsal {

class RehearsalRewardListItem;

// The body of the popup "リハーサル報酬": a stage's milestone rewards, open goals first (only the
// next clear count), received ones last.
class RehearsalRewardListPopup : public Engine::Copyable<RehearsalRewardListPopup, Engine::Behaviour>,
                                 public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr const char* TITLE = "リハーサル報酬";

    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    Engine::ObjectRef<RehearsalRewardListItem> _rehearsalRewardListItemPrefab;
    // One height for every row; GetCellViewSize returns it whatever the index.
    float _rehearsalRewardListItemHeight = 96.0f;
    // The hidden row that cells are requested with; SetData fills it at run time, unlike the
    // prefab above it.
    Engine::ObjectRef<RehearsalRewardListItem> _initializedRehearsalRewardListItem;
    // 0 for a main rehearsal; it decides which reward table CreateRewardIdList reads.
    int _eventId = 0;
    int _rehearsalStageId = 0;
    // The rows as shown, so a cell's data index is an index into this list. It is a snapshot: a
    // reward received later moves to the end only after another SetData.
    std::vector<Logic::DTOBattleReward> _rehearsalRewardList;
    bool _isInitialized = false;

    void SetData(int eventId, int rehearsalStageId);
    // Reads the stored ids and the current player and changes nothing; SetData keeps the result.
    [[nodiscard]] std::vector<Logic::DTOBattleReward> CreateRewardIdList() const;

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(
        &RehearsalRewardListPopup::_scroller, &RehearsalRewardListPopup::_rehearsalRewardListItemPrefab,
        Engine::RunTime(&RehearsalRewardListPopup::_initializedRehearsalRewardListItem));
};

}  // namespace Page::Rehearsal
