/*
 * Builds a stage's reward list and serves it to the scroller as its data source. SetData stores
 * the event and stage, prepares one hidden template row on the first call, rebuilds the list and
 * reloads the scroller. The scroller then asks back for the count, the height and the cells, which
 * are made from the template and filled from the current player.
 */
#include "pages/rehearsal/RehearsalRewardListPopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "masterdata/accessors/BattleEventRewardMasterAccessor.h"
#include "masterdata/accessors/BattleMainRewardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/RehearsalRewardOrder.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/rehearsal/RehearsalRewardListItem.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

void RehearsalRewardListPopup::SetData(int eventId, int rehearsalStageId) {
    _eventId = eventId;
    _rehearsalStageId = rehearsalStageId;
    // The template is made once and kept over later calls, which only swap the list for another
    // stage.
    if (!_isInitialized) {
        _isInitialized = true;
        if (auto* prefab = _rehearsalRewardListItemPrefab.Get()) {
            auto* made = Engine::Instantiate(prefab->GetGameObject(), GetTransform());
            if (auto* item = made ? made->GetComponent<RehearsalRewardListItem>() : nullptr) {
                // Initialized here, ahead of any cell, so that the template already has its scaled
                // icon when cells are taken from it.
                item->Initialize();
                _initializedRehearsalRewardListItem = item;
            }
            // The template itself is not a row of the list, so it stays hidden; GetCellView
            // switches each cell on.
            if (made) made->SetActive(false);
        }
    }
    // Needs the two ids stored above, and must come before ReloadData because the data source
    // methods read this list.
    _rehearsalRewardList = CreateRewardIdList();
    if (auto* list = _scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

std::vector<Logic::DTOBattleReward> RehearsalRewardListPopup::CreateRewardIdList() const {
    using Zelvin::Game::MasterDataAccessor;
    std::vector<Logic::DTOBattleReward> rows;
    // Event id 0 means a main rehearsal. Event rows are fetched by event and filtered by stage,
    // while main rows are fetched by stage directly.
    if (_eventId != 0) {
        for (const auto& row : MasterDataAccessor::battleEventReward->All(_eventId))
            if (row.stageId == _rehearsalStageId) rows.push_back(Logic::DTOBattleReward::From(row));
    } else {
        for (const auto& row : MasterDataAccessor::battleMainReward->All(_rehearsalStageId))
            rows.push_back(Logic::DTOBattleReward::From(row));
    }
    rows = DTO::Detail::OrderRehearsalRewards(std::move(rows));
    std::vector<Logic::DTOBattleReward> taken;
    std::vector<Logic::DTOBattleReward> received;
    bool clearTaken = false;
    for (const auto& row : rows) {
        // Without a player no reward counts as received, so all rows are treated as open goals.
        if (LocalData::User &&
            LocalData::User->IsReceivedRehearsalReward(_eventId, _rehearsalStageId, row.id)) {
            received.push_back(row);
            continue;
        }
        // Only the first open clear goal in the sorted order is kept. With clear goals sorted as
        // 5, 10 and 20 and the 5 received, the 10 is listed, the 20 is left out and the 5 goes to
        // the end. Received rows are taken out above, so they do not use up this one place.
        if (row.type == RehearsalStaticClass::REWARD_TYPE_STRING_CLEAR) {
            if (clearTaken) continue;
            clearTaken = true;
        }
        taken.push_back(row);
    }
    taken.insert(taken.end(), received.begin(), received.end());
    return taken;
}

int RehearsalRewardListPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_rehearsalRewardList.size());
}

float RehearsalRewardListPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _rehearsalRewardListItemHeight;
}

Platform::Scroller::CellView* RehearsalRewardListPopup::GetCellView(Platform::Scroller::Scroller& scroller,
                                                                    int dataIndex, int) {
    // The player is dereferenced below, so a missing one gives no cell, just like an index outside
    // the list.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_rehearsalRewardList.size()) || !LocalData::User)
        return nullptr;
    auto* cell = dynamic_cast<RehearsalRewardListItem*>(
        scroller.GetCellView(_initializedRehearsalRewardListItem.Get()));
    if (!cell) return nullptr;
    cell->SetData(_eventId, _rehearsalStageId, _rehearsalRewardList[dataIndex], *LocalData::User);
    cell->GetGameObject()->SetActive(true);
    return cell;
}

}  // namespace Page::Rehearsal
