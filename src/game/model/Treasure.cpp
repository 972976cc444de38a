/*
 * Picks the current stage, the report being filled and the patrol rewards out of the lists the
 * server sent. The single-record queries share one search that copes with absent lists and null
 * entries, and they return the held objects themselves, not copies. The stage's master row is
 * looked up through the current stage and kept.
 */
#include "model/Treasure.h"

#include <algorithm>

#include "app/EnumList.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TreasureStageMasterAccessor.h"

namespace Logic {

namespace {
constexpr int COMIC_ASSET = static_cast<int>(Zelvin::Game::EnumList::AssetType::Comic);

// Gives the first non-null element that passes `pred`, or null when the list is absent or has no
// match. The caller shares ownership, so a change to the record shows in the list.
template <class T, class Pred>
std::shared_ptr<T> FirstOf(const Treasure::List<T>& list, Pred pred) {
    if (!list) return nullptr;
    auto it =
        std::find_if(list->begin(), list->end(), [&](const std::shared_ptr<T>& e) { return e && pred(*e); });
    return it == list->end() ? nullptr : *it;
}
}  // namespace

std::shared_ptr<PatrolStage> Treasure::CurrentStage() const {
    return FirstOf(Stage, [](const PatrolStage&) { return true; });
}

std::shared_ptr<Logic::Report> Treasure::CurrentReport() const {
    return FirstOf(Report,
                   [](const Logic::Report& r) { return r.reportNo == Logic::Report::FILLING_REPORT_NO; });
}

std::shared_ptr<Reward> Treasure::ComicReward() const {
    return FirstOf(PatrolReward, [](const Reward& r) { return r.assetId == COMIC_ASSET; });
}

// Takes what `ComicReward` leaves out, skipping null entries. The list is new but its elements are
// the held rewards.
std::vector<std::shared_ptr<Reward>> Treasure::ItemReward() const {
    std::vector<std::shared_ptr<Reward>> items;
    if (!PatrolReward) return items;
    for (const auto& reward : *PatrolReward)
        if (reward && reward->assetId != COMIC_ASSET) items.push_back(reward);
    return items;
}

const std::vector<DTO::DTOTreasureStage>& Treasure::StageList() {
    return Zelvin::Game::MasterDataAccessor::treasureStage->All();
}

const DTO::DTOTreasureStage& Treasure::StageMst() {
    // Without a current stage nothing is looked up and the zero row is returned. A row once found
    // is kept for the life of this object, whatever stage comes first later.
    if (stageMst.id == 0) {
        if (auto stage = CurrentStage())
            stageMst = Zelvin::Game::MasterDataAccessor::treasureStage->Find(stage->masterId);
    }
    return stageMst;
}

bool Treasure::IsReportComplete() const {
    auto report = CurrentReport();
    // All five comic slots must be filled; a single 0 makes the report incomplete.
    return report && report->comicId1 != 0 && report->comicId2 != 0 && report->comicId3 != 0 &&
           report->comicId4 != 0 && report->comicId5 != 0;
}

}  // namespace Logic
