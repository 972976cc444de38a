/*
 * Turns the player's alarm settings into local notifications. On going to the background the old
 * plan is cancelled, then each reminder kind is checked by CreateNotificationOption, and those
 * that pass are scheduled in order of time. Initialize must come first, since the scheduling
 * methods quietly do nothing without the service pointer it sets.
 */
#include "startup/NotificationManager.h"

#include <algorithm>
#include <cmath>

#include "Time/DateTime.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

const char* TextOf(Zelvin::Game::EnumList::SettingType type) {
    using T = Zelvin::Game::EnumList::SettingType;
    switch (type) {
        case T::ACTION_POINT:
            return "AP全回復❤️王子たちと練習しよう✨";
        case T::BATTLE_POINT:
            return "BP全回復❤️王子たちとリハーサルしよう✨";
        case T::MIMAWARI:
            return "おや、王子たちがもどってきたみたい！";
        // No text means no reminder: CreateNotificationOption gives up on such a kind.
        default:
            return nullptr;
    }
}

}  // namespace

std::optional<NotificationOption> NotificationSettings::CreateNotificationOption(
    Zelvin::Game::EnumList::SettingType type) const {
    const char* text = TextOf(type);
    auto& user = LocalData::User;
    if (!text || !user) return std::nullopt;
    auto setting = user->FindSettingByType(type);
    // A reminder needs the setting to be exactly 1 and an alarm time that is present and not
    // empty.
    if (!setting || setting->value != 1 || !setting->alarmAt || setting->alarmAt->empty())
        return std::nullopt;
    // A text that is not a date-time gives no reminder.
    auto at = Engine::DateTime::TryParse(*setting->alarmAt);
    if (!at) return std::nullopt;
    // Measured against the game's clock and cut to whole seconds: 90.7 becomes 90, while 0.9
    // becomes 0 and is refused below like a time already past.
    const double seconds = std::trunc((*at - Zelvin::Game::GameDateTime::Now()).TotalSeconds());
    if (seconds <= 0) return std::nullopt;
    NotificationOption option;
    // Limited before the cast, because converting a double beyond the range of int is undefined.
    option._firstTime = static_cast<int>(std::min(seconds, 2147483647.0));
    option._description = text;
    return option;
}

void NotificationManager::Initialize() {
    _notificationManager = &Platform::Notifications::LocalNotifications::Instance();
    _notificationManager->Initialize(false, 0, false);
    _settings.emplace();
    badgeNum = 0;
    ClearSchedule();
}

void NotificationManager::ClearSchedule() {
    if (!_notificationManager) return;
    _notificationManager->CancelAll();
    _notificationManager->SetBadgeNumber(0);
}

void NotificationManager::RegistNotification() {
    badgeNum = 0;
    if (!_settings) return;
    std::vector<std::pair<SettingType, NotificationOption>> kept;
    // Walks the numeric range between the two kinds, so a new kind must lie inside it to be
    // considered; values without a text drop out.
    for (int v = static_cast<int>(SettingType::ACTION_POINT); v <= static_cast<int>(SettingType::MIMAWARI);
         ++v) {
        auto type = static_cast<SettingType>(v);
        if (auto option = _settings->CreateNotificationOption(type))
            kept.emplace_back(type, std::move(*option));
    }
    // Earliest first; the stable sort leaves reminders with equal times in the order of their
    // kinds.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.second._firstTime < b.second._firstTime; });
    for (const auto& [type, option] : kept)
        RegistSchedule(type, option);
}

Platform::Notifications::ScheduledNotification NotificationManager::Make(
    int id, const std::string& text, const NotificationOption* option) const {
    Platform::Notifications::ScheduledNotification n;
    n.id = id;
    // The names come from a default settings object when _settings is empty, so a notification can
    // be built without Initialize.
    n.title = _settings ? _settings->NOTIFICATION_TITLE : NotificationSettings().NOTIFICATION_TITLE;
    n.text = text;
    n.profile = _settings ? _settings->NOTIFICATION_PROFILE_OPTION_NAME
                          : NotificationSettings().NOTIFICATION_PROFILE_OPTION_NAME;
    n.badgeNumber = 0;
    if (option) n.buttons = option->_buttons;
    return n;
}

// The kind's number serves as the notification id, so ids passed to the timer overload below
// should stay clear of those numbers.
void NotificationManager::RegistSchedule(SettingType type, const NotificationOption& option) {
    if (!_notificationManager) return;
    _notificationManager->ScheduleAfter(Make(static_cast<int>(type), option._description, &option),
                                        option._firstTime);
}

void NotificationManager::RegistNotification(int timer, const std::string& description, int id) {
    if (!_notificationManager) return;
    _notificationManager->ScheduleAfter(Make(id, description, nullptr), timer);
}

void NotificationManager::RegistScheduleRepeat(SettingType type, const NotificationOption& option) {
    if (!_notificationManager) return;
    // The first showing is a point on the game's clock here, not a delay as in RegistSchedule.
    _notificationManager->ScheduleRepeating(Make(static_cast<int>(type), option._description, &option),
                                            Zelvin::Game::GameDateTime::Now().AddSeconds(option._firstTime),
                                            option._repeatTime);
}

// After this the scheduling methods return early until Initialize is called again.
void NotificationManager::Dispose() {
    _settings.reset();
    _notificationManager = nullptr;
}

void NotificationManager::OnApplicationPause(bool pause) {
    auto& user = LocalData::User;
    // Coming back to the foreground changes nothing, and without a player id the existing plan is
    // left alone.
    if (!pause || !_notificationManager || !user || !user->playerId || user->playerId->empty()) return;
    // Cancelled first, so alarms that were switched off or moved since the last pause do not
    // linger.
    ClearSchedule();
    RegistNotification();
}
