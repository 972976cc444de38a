/*
 * Builds quest lists from the master data, names the images of chapters and fetches the player's
 * quest progress. The lists turn chapter rows into Logic::Quest values that carry ids and a type,
 * and the image and history methods switch on that type. Once event progress has arrived, the
 * event's id is kept in a static set, and later calls go straight to their callback until
 * ResetFlags empties it.
 */
#include "front/QuestStaticClass.h"

#include <algorithm>
#include <utility>

#include "Text/Strings.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/EventTypeMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyChapterMasterAccessor.h"
#include "masterdata/accessors/QuestEventChapterMasterAccessor.h"
#include "masterdata/accessors/QuestMainChapterMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialChapterMasterAccessor.h"
#include "model/AppliEventManager.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/BirthdayEventQuestProgressRequest.h"
#include "net/api/messages/DailyQuestProgressRequest.h"
#include "net/api/messages/EventQuestProgressRequest.h"
#include "net/api/messages/QuestProgressRequest.h"

namespace {

using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

constexpr const char* SCHOOL_GATE = "initial/textures/background/bg_school_gate";
constexpr int STORY_EVENT_TYPE = 1;
constexpr int BIRTHDAY_EVENT_TYPE = 2;

// The chapters of one table by id; a stable sort keeps rows of one id in table order.
std::vector<Logic::Quest> ChaptersOf(std::vector<DTO::DTOQuestMainChapter> rows, QuestType type, int eventId,
                                     bool dailyOnly) {
    // The rows are taken by value, so sorting them leaves the caller's table in its own order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::vector<Logic::Quest> quests;
    for (const auto& row : rows) {
        // Judged at the time of the call: a list that is kept past an opening or closing time no
        // longer matches IsQuestOpne.
        if (dailyOnly && !QuestStaticClass::IsActiveDailyQuest(row)) continue;
        Logic::Quest quest;
        quest.chapterId = row.id;
        quest.questType = type;
        quest.eventId = eventId;
        quests.push_back(std::move(quest));
    }
    return quests;
}

// "{type name in lower case}{id}", or empty when the event or its type has no row.
std::string EventWord(int eventId) {
    const auto& events = MasterDataAccessor::eventMaster->All();
    const auto event =
        std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.id == eventId; });
    if (event == events.end()) return {};
    const auto& types = MasterDataAccessor::eventType->All();
    const auto type =
        std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.id == event->typeId; });
    if (type == types.end()) return {};
    // A type named "STORY" and event 12 give "story12".
    return Engine::Strings::ToLower(type->name) + std::to_string(eventId);
}

// Event 12 of a type named "STORY", chapter 3 and kind "practice_bg_" give
// "partial/page/event/story12/textures/practice/practice_bg_12_3".
std::string EventImage(const Logic::Quest& quest, const char* kind) {
    return QuestStaticClass::GetEventTexturePath(quest) + "/" + kind + std::to_string(quest.eventId) + "_" +
           std::to_string(quest.chapterId);
}

}  // namespace

std::vector<Logic::Quest> QuestStaticClass::GetQuestList(QuestType questType) {
    switch (questType) {
        case QuestType::MAIN:
            // Quests outside events carry event id 0. Of the three plain tables only the daily one
            // is filtered by opening time.
            return ChaptersOf(MasterDataAccessor::questMainChapter->All(), questType, 0, false);
        case QuestType::DAILY:
            return ChaptersOf(MasterDataAccessor::questDailyChapter->All(), questType, 0, true);
        case QuestType::TUTORIAL:
            return ChaptersOf(MasterDataAccessor::questTutorialChapter->All(), questType, 0, false);
        case QuestType::EVENT:
        // Both event types give the same list, with story and birthday events mixed. Each quest is
        // marked with the type of its own event, so a caller who wants one kind has to filter by
        // questType.
        case QuestType::BIRTHDAY_EVENT: {
            // Read once, so that all events are measured against the same moment even if one ends
            // during the loop.
            const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
            std::vector<Logic::Quest> quests;
            for (const auto& event : AppliEventManager::GetEventMaster(
                     AppliEventManager::EventType::ALL, AppliEventManager::TermType::NONE, 0)) {
                const auto endAt = Engine::DateTime::TryParse(event.endAt);
                // An event whose end time cannot be parsed is left out. The end itself is
                // excluded: an event that ends at 12:00:00 is gone at 12:00:00.
                if (!endAt || !(*endAt > now)) continue;
                QuestType type = QuestType::NONE;
                if (event.typeId == STORY_EVENT_TYPE) type = QuestType::EVENT;
                if (event.typeId == BIRTHDAY_EVENT_TYPE) type = QuestType::BIRTHDAY_EVENT;
                // Events of other types, such as typeId 3, have no quest type here and add no
                // chapters.
                if (type == QuestType::NONE) continue;
                // Chapters are sorted by id within one event only; the events keep the order in
                // which they came.
                auto chapters =
                    ChaptersOf(MasterDataAccessor::questEventChapter->All(event.id), type, event.id, false);
                quests.insert(quests.end(), chapters.begin(), chapters.end());
            }
            return quests;
        }
        default:
            return {};
    }
}

// Used for the daily list as well as for IsQuestOpne, so both apply the same rule.
bool QuestStaticClass::IsActiveDailyQuest(const DTO::DTOQuestMainChapter& chapter) {
    return chapter.IsOpenAt(Zelvin::Game::GameDateTime::Now());
}

// Daily quests are judged by their chapter and ignore eventId; event quests are judged by their
// event and ignore chapterId. Every other type counts as open.
bool QuestStaticClass::IsQuestOpne(QuestType questType, int chapterId, int eventId) {
    switch (questType) {
        case QuestType::DAILY:
            return IsActiveDailyQuest(MasterDataAccessor::questDailyChapter->Find(chapterId));
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            return !AppliEventManager::IsEventEnd(eventId);
        default:
            return true;
    }
}

std::string QuestStaticClass::GetChapterImageName(const Logic::Quest& quest) {
    const std::string id = std::to_string(quest.chapterId);
    switch (quest.questType) {
        case QuestType::MAIN:
            return "partial/textures/chapter/main/" + id;
        case QuestType::DAILY:
            return "partial/textures/chapter/daily/" + id;
        case QuestType::TUTORIAL:
            return "partial/textures/chapter/tutorial/" + id;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            return GetEventChapterImagePath(quest);
        default:
            return {};
    }
}

std::string QuestStaticClass::GetBackgroundImageName(const Logic::Quest& quest) {
    // Birthday events have chapter images of their own but no background, so they get the school
    // gate like the remaining types.
    return quest.questType == QuestType::EVENT ? GetEventBackgroundImageName(quest) : SCHOOL_GATE;
}

std::string QuestStaticClass::GetEventTexturePath(const Logic::Quest& quest) {
    const std::string word = EventWord(quest.eventId);
    return word.empty() ? std::string() : "partial/page/event/" + word + "/textures/practice";
}

std::string QuestStaticClass::GetEventChapterImagePath(const Logic::Quest& quest) {
    return EventImage(quest, "practice_chapter_");
}

std::string QuestStaticClass::GetEventBackgroundImageName(const Logic::Quest& quest) {
    return EventImage(quest, "practice_bg_");
}

std::string QuestStaticClass::GetEventPathName(int eventId) {
    return EventWord(eventId);
}

// Event types fetch their progress first, and the callback waits for a good answer; it does not
// run for a request that fails. For other types nothing is fetched and the callback runs before
// this method returns.
void QuestStaticClass::GetQuestHistory(const Logic::Quest& quest, Callback callback) {
    switch (quest.questType) {
        case QuestType::EVENT:
            GetUserEventQuestProgress(quest.eventId, std::move(callback));
            break;
        case QuestType::BIRTHDAY_EVENT:
            GetUserBirthdayEventQuestProgress(quest.eventId, std::move(callback));
            break;
        default:
            if (callback) callback();
            break;
    }
}

std::set<int>& QuestStaticClass::_isGotEventQuestProgress() {
    // Built on first use, so it is ready even when asked for during the start-up of other static
    // objects.
    static std::set<int> fetched;
    return fetched;
}

void QuestStaticClass::ResetFlags() {
    // The next progress call for any event asks the server again.
    _isGotEventQuestProgress() = {};
}

bool QuestStaticClass::IsGotEventQuestProgress(int eventId) {
    return _isGotEventQuestProgress().contains(eventId);
}

// Main and daily progress keep no flag, so each call sends a request.
void QuestStaticClass::GetUserMainQuestProgress(Callback callback) {
    AppliAPIManager::SendMergingUser(
        AppliAPIManager::Creator<API::QuestProgressRequest>(API::QuestProgressPost{0}), std::move(callback));
}

void QuestStaticClass::GetUserDailyQuestProgress(Callback callback) {
    AppliAPIManager::SendMergingUser(
        AppliAPIManager::Creator<API::DailyQuestProgressRequest>(API::QuestProgressPost{0}),
        std::move(callback));
}

// The common path of both event kinds, which differ only in the request type. One set of ids
// serves both, since story and birthday events are rows of the same event table.
template <class Request>
void QuestStaticClass::GetEventProgress(int eventId, Callback callback) {
    if (IsGotEventQuestProgress(eventId)) {
        // Progress that is already there runs the callback before this method returns, while a
        // fetch runs it when the answer arrives. Callers have to cope with both orders.
        if (callback) callback();
        return;
    }
    AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<Request>(API::QuestProgressPost{eventId}),
                                     [eventId, callback = std::move(callback)] {
                                         // Recorded only after a good answer, so a failed request
                                         // leaves the event free for another try. It comes before
                                         // the callback, so that a callback asking for the same
                                         // event again does not send a second request.
                                         _isGotEventQuestProgress().insert(eventId);
                                         if (callback) callback();
                                     });
}

void QuestStaticClass::GetUserEventQuestProgress(int eventId, Callback callback) {
    GetEventProgress<API::EventQuestProgressRequest>(eventId, std::move(callback));
}

void QuestStaticClass::GetUserBirthdayEventQuestProgress(int eventId, Callback callback) {
    GetEventProgress<API::BirthdayEventQuestProgressRequest>(eventId, std::move(callback));
}
