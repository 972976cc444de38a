/*
 * Fills in one rehearsal raid from master data and answers questions about its damage and time.
 * `eventId` decides the source throughout: 0 or less reads the main tables, above 0 the event
 * tables, and both are copied into one common row shape. The two lookups keep their row in the
 * raid itself, and the damage and special-rehearsal queries go through them. The time queries use
 * only `escapedAt`.
 */
#include "model/Raid.h"

#include <algorithm>

#include "masterdata/accessors/BattleEventRaidMasterAccessor.h"
#include "masterdata/accessors/BattleEventStageMasterAccessor.h"
#include "masterdata/accessors/BattleMainRaidMasterAccessor.h"
#include "masterdata/accessors/BattleMainStageMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/DateTimeUtil.h"
#include "net/api/GameDateTime.h"

namespace Logic {

namespace {
using Zelvin::Game::MasterDataAccessor;
constexpr int SPECIAL_REHEARSAL = 2;
}  // namespace

// A cached id of 0 means nothing has been found yet, so the lookup runs again on the next call.
// Once a row is held, later changes to `eventId` or `masterId` no longer affect the answer.
const DTOBattleStage& Raid::stageMaster() {
    if (_stageMaster.id != 0) return _stageMaster;
    if (eventId <= 0) {
        // Main rows are found by `masterId` alone and carry no type, rates or level, so those
        // fields keep their zeros.
        const auto& row = MasterDataAccessor::battleMainStage->Find(masterId);
        _stageMaster = DTOBattleStage{.id = row.id,
                                      .name = row.name,
                                      .attribute = row.attribute,
                                      .startAt = row.startAt,
                                      .endAt = row.endAt,
                                      .appearanceTime = row.appearanceTime};
    } else {
        // An event stage needs both keys, the event and the stage within it.
        const auto& row = MasterDataAccessor::battleEventStage->Find(eventId, masterId);
        _stageMaster = DTOBattleStage{.id = row.id,
                                      .questStageId = row.questStageId,
                                      .name = row.name,
                                      .attribute = row.attribute,
                                      .startAt = row.startAt,
                                      .endAt = row.endAt,
                                      .appearanceTime = row.appearanceTime,
                                      .typeId = row.typeId,
                                      .rate = row.rate,
                                      .specialRate = row.specialRate,
                                      .level = row.level};
    }
    return _stageMaster;
}

const DTOBattleRaid& Raid::raidMaster() {
    if (_raidMaster.id != 0) return _raidMaster;
    if (eventId <= 0) {
        // These rows are already narrowed to the stage, so the level alone picks the raid.
        const auto& rows = MasterDataAccessor::battleMainRaid->All(masterId);
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.level == level; });
        // Without a row of this level the cache stays all zero and the next call searches again.
        if (it != rows.end())
            _raidMaster = DTOBattleRaid{.id = it->id,
                                        .level = it->level,
                                        .charaId = it->charaId,
                                        .hp = it->hp,
                                        .trainingPoint = it->trainingPoint,
                                        .charaExperience = it->charaExperience};
    } else {
        // These rows cover the whole event, so the stage must match as well: level 3 may exist
        // once for each stage.
        const auto& rows = MasterDataAccessor::battleEventRaid->All(eventId);
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
            return row.stageId == masterId && row.level == level;
        });
        if (it != rows.end())
            _raidMaster = DTOBattleRaid{.id = it->id,
                                        .stageId = it->stageId,
                                        .level = it->level,
                                        .charaId = it->charaId,
                                        .hp = it->hp,
                                        .trainingPoint = it->trainingPoint,
                                        .charaExperience = it->charaExperience,
                                        .eventPoint = it->eventPoint};
    }
    return _raidMaster;
}

bool Raid::IsSpecialRehearsal() {
    // The event test comes first, so a main raid is answered without a stage lookup.
    return eventId > 0 && stageMaster().typeId == SPECIAL_REHEARSAL;
}

// The damage all players have done so far is what is missing from full health: with 1000 hp in the
// master row and 300 left, it is 700. It relies on the raid row being found, since a missing row
// has 0 hp.
int Raid::currentTotalDamage() {
    return raidMaster().hp - currentHp;
}

Engine::TimeSpan Raid::GetRemainingTime() const {
    const auto escape = Engine::DateTime::TryParse(escapedAt.value_or(std::string()));
    // The clock is read once, so the comparison and the subtraction use the same instant and the
    // result can't be negative. An escape at 12:00 seen at 11:45 gives 15 minutes; at 12:00 sharp
    // it gives zero.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    if (escape && *escape > now) return *escape - now;
    return Engine::TimeSpan{};
}

bool Raid::IsInTerm() const {
    // No start is passed, so only the escape time can bound the term.
    return Utils::DateTimeUtil::IsInTerm({}, escapedAt.value_or(std::string()));
}

}  // namespace Logic
