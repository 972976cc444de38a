#include "front/QuestStaticClass.h"

#include <utility>

#include "front/AppliAPIManager.h"
#include "net/api/messages/BirthdayEventQuestProgressRequest.h"
#include "net/api/messages/DailyQuestProgressRequest.h"
#include "net/api/messages/EventQuestProgressRequest.h"
#include "net/api/messages/QuestProgressRequest.h"

std::set<int>& QuestStaticClass::_isGotEventQuestProgress() {
    static std::set<int> fetched;
    return fetched;
}

void QuestStaticClass::ResetFlags() {
    _isGotEventQuestProgress() = {};
}

bool QuestStaticClass::IsGotEventQuestProgress(int eventId) {
    return _isGotEventQuestProgress().contains(eventId);
}

void QuestStaticClass::GetUserMainQuestProgress(Callback callback) {
    AppliAPIManager::SendMergingUser(
        AppliAPIManager::Creator<API::QuestProgressRequest>(API::QuestProgressPost{0}), std::move(callback));
}

void QuestStaticClass::GetUserDailyQuestProgress(Callback callback) {
    AppliAPIManager::SendMergingUser(
        AppliAPIManager::Creator<API::DailyQuestProgressRequest>(API::QuestProgressPost{0}),
        std::move(callback));
}

template <class Request>
void QuestStaticClass::GetEventProgress(int eventId, Callback callback) {
    if (IsGotEventQuestProgress(eventId)) {
        if (callback) callback();
        return;
    }
    AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<Request>(API::QuestProgressPost{eventId}),
                                     [eventId, callback = std::move(callback)] {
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
