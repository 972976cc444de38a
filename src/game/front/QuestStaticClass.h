#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Time/DateTime.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "model/Quest.h"

// The quest rules shared by the login chain, the quest screens and the event pages: which
// chapters a quest type shows, whether a chapter is open, the bundles of its pictures, and the
// progress requests with the record of which events' quest progress was fetched since the last
// reset. Every time test reads the server clock.
class QuestStaticClass {
public:
    using Callback = std::function<void()>;
    using QuestType = Zelvin::Game::EnumList::QuestType;

    // The chapters of a quest type in display order, built anew each call. EVENT and
    // BIRTHDAY_EVENT give one list: the chapters of every running event whose end is still ahead.
    [[nodiscard]] static std::vector<Logic::Quest> GetQuestList(QuestType questType);
    // Whether the chapter can be played now: a daily one on its weekdays, an event one until its
    // event ends; every other type always.
    [[nodiscard]] static bool IsQuestOpne(QuestType questType, int chapterId, int eventId);
    // The weekday test of a daily chapter; the quest day starts at 05:00.
    [[nodiscard]] static bool IsActiveDailyQuest(const DTO::DTOQuestMainChapter& chapter);
    // Bundle names; the empty text when the event or its type is unknown.
    [[nodiscard]] static std::string GetChapterImageName(const Logic::Quest& quest);
    [[nodiscard]] static std::string GetBackgroundImageName(const Logic::Quest& quest);
    [[nodiscard]] static std::string GetEventTexturePath(const Logic::Quest& quest);
    [[nodiscard]] static std::string GetEventChapterImagePath(const Logic::Quest& quest);
    [[nodiscard]] static std::string GetEventBackgroundImageName(const Logic::Quest& quest);
    // The event's folder word, "{type name in lower case}{id}".
    [[nodiscard]] static std::string GetEventPathName(int eventId);
    // Makes sure the progress of the chapter's event is merged, then `callback`; other quest types
    // call back at once.
    static void GetQuestHistory(const Logic::Quest& quest, Callback callback);

    // Forgets which events' progress was fetched, so the next event progress goes to the server.
    static void ResetFlags();
    // "quest/main/progress" and "quest/daily/progress": the answer's user is merged and saved, then
    // `callback`. A failure takes the app-wide error handling and the callback does not run.
    static void GetUserMainQuestProgress(Callback callback);
    static void GetUserDailyQuestProgress(Callback callback);
    // The same for one event's story or birthday quests, once per reset: an event fetched since
    // the last reset calls back at once without a request.
    static void GetUserEventQuestProgress(int eventId, Callback callback);
    static void GetUserBirthdayEventQuestProgress(int eventId, Callback callback);
    [[nodiscard]] static bool IsGotEventQuestProgress(int eventId);

private:
    template <class Request>
    static void GetEventProgress(int eventId, Callback callback);
    static std::set<int>& _isGotEventQuestProgress();
};
