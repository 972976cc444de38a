#pragma once

#include <functional>
#include <set>

// The quest rules shared by the login chain, the quest screens and the event pages: here, the
// progress requests and the record of which events' quest progress was fetched since the last
// reset.
class QuestStaticClass {
public:
    using Callback = std::function<void()>;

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
