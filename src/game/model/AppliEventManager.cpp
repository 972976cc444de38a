/*
 * Decides which events are running or over by comparing the times in the event master table with
 * the game clock. GetEventMaster does the row selection, and the end checks, the story event
 * lookup and the completion check all build on it. The time helpers treat unreadable text as no
 * match, so a bad date makes a row neither running nor ended. Apart from the table, the state used
 * is the player record and the singleton's last event id.
 */
#include "model/AppliEventManager.h"

#include <optional>

#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

// With an end at 15:00, BEFORE_FORCE_END keeps the event running until just before 16:00, and
// IsEventForcedEnd turns true just after it.
const Engine::TimeSpan FORCED_END_GRACE = Engine::TimeSpan::FromHours(1);

// Strictly after `at`; an unreadable time is never passed.
bool After(const Engine::DateTime& now, const std::string& at,
           Engine::TimeSpan extra = Engine::TimeSpan::Zero) {
    auto parsed = Engine::DateTime::TryParse(at);
    return parsed && now > *parsed + extra;
}

// Not the negation of After: at the exact instant, and for unreadable text, both return false.
bool Before(const Engine::DateTime& now, const std::string& at,
            Engine::TimeSpan extra = Engine::TimeSpan::Zero) {
    auto parsed = Engine::DateTime::TryParse(at);
    return parsed && now < *parsed + extra;
}

bool EndedAfter(int eventId, Engine::TimeSpan extra) {
    if (eventId == 0) return false;
    // A non-zero id makes GetEventMaster skip its type and term filters, so an event that is
    // already over is still found here.
    auto rows = AppliEventManager::GetEventMaster(AppliEventManager::EventType::ALL,
                                                  AppliEventManager::TermType::NONE, eventId);
    return !rows.empty() && After(Zelvin::Game::GameDateTime::Now(), rows.front().endAt, extra);
}

}  // namespace

std::vector<DTO::DTOEventMaster> AppliEventManager::GetEventMaster(EventType type, TermType term,
                                                                   int masterid) {
    const auto& all = Zelvin::Game::MasterDataAccessor::eventMaster->All();
    // Read once so that the whole table is judged against the same instant.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    std::vector<DTO::DTOEventMaster> rows;
    for (const auto& row : all) {
        if (masterid != 0) {
            if (row.id == masterid) rows.push_back(row);
            continue;
        }
        if (type != EventType::ALL && row.typeId != static_cast<int>(type)) continue;
        bool running = true;
        switch (term) {
            // NONE still filters by time: it shares the completion window, which is tested against
            // completionAt and not endAt.
            case TermType::NONE:
            case TermType::BEFORE_COMPLETE:
                running = After(now, row.startAt) && Before(now, row.completionAt);
                break;
            case TermType::BEFORE_END:
                running = After(now, row.startAt) && Before(now, row.endAt);
                break;
            case TermType::BEFORE_FORCE_END:
                running = After(now, row.startAt) && Before(now, row.endAt, FORCED_END_GRACE);
                break;
        }
        if (running) rows.push_back(row);
    }
    return rows;
}

bool AppliEventManager::IsEventEnd(int eventId) {
    return EndedAfter(eventId, Engine::TimeSpan::Zero);
}

bool AppliEventManager::IsEventForcedEnd(int eventId) {
    return EndedAfter(eventId, FORCED_END_GRACE);
}

bool AppliEventManager::IsEventParticipation() {
    return LocalData::User && (LocalData::User->flagLimitation & 1) != 0;
}

std::optional<DTO::DTOEventMaster> AppliEventManager::StoryEvent() {
    // NONE means the story event remains available up to completionAt. If several story rows run
    // at once, table order decides.
    auto rows = GetEventMaster(EventType::STORY, TermType::NONE, 0);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

void AppliEventManager::Reset() {
    if (!Exists()) return;
    auto& manager = *Instance();
    manager._eventRewardMaster.clear();
    manager._eventRankingRewardMaster.clear();
    manager._eventLoginReward.reset();
    manager._eventName.clear();
    manager._eventPoint.reset();
    manager._storyList.clear();
    manager._isRankConfirm = false;
    manager._lastEventId = 0;
}

// Looks the event up by id, since a lookup by running term would drop the row at the moment it
// completes.
bool AppliEventManager::IsStoryCompletion() {
    // Asked of the running story event this could never hold; the event last used can be over.
    const int eventId = Exists() ? Instance()->_lastEventId : 0;
    if (eventId == 0) return false;
    auto rows = GetEventMaster(EventType::ALL, TermType::NONE, eventId);
    if (rows.empty()) return false;
    const auto completion = Engine::DateTime::TryParse(rows.front().completionAt);
    // Written as "not before", so the exact completion instant already counts as complete, unlike
    // the strict test in After.
    return completion && !(Zelvin::Game::GameDateTime::Now() < *completion);
}
