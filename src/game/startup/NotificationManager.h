/*
 * Declares the reminder planner and the values it works with. NotificationSettings turns a kind
 * into a NotificationOption, and NotificationManager hands that to the platform service.
 * Initialize sets up both the settings and the service pointer, and Dispose drops them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Notifications/LocalNotifications.h"
#include "app/EnumList.h"
#include "app/SingletonFixture.h"

// One planned reminder.
class NotificationOption {
public:
    // Whole seconds from now until the first showing; CreateNotificationOption gives values from 1
    // up.
    int _firstTime = 0;
    // Read by RegistScheduleRepeat; CreateNotificationOption leaves it at 0.
    int _repeatTime = 0;
    std::string _description;
    std::vector<Platform::Notifications::NotificationButton> _buttons;
};

class NotificationSettings {
public:
    std::string NOTIFICATION_TITLE = "ガラマヴ";
    std::string NOTIFICATION_PROFILE_OPTION_NAME = "gold_notification_profile";

    // The reminder of a kind from the local user's settings, or none.
    [[nodiscard]] std::optional<NotificationOption> CreateNotificationOption(
        Zelvin::Game::EnumList::SettingType type) const;
};

// Plans the AP, BP and patrol reminders each time the app goes to the background.
class NotificationManager : public Zelvin::Util::SingletonFixture<NotificationManager> {
public:
    using SettingType = Zelvin::Game::EnumList::SettingType;

    int badgeNum = 0;

    void Initialize();
    void ClearSchedule();
    void RegistNotification();
    void RegistSchedule(SettingType type, const NotificationOption& option);
    // Shares its name with the planner above but schedules a single text, without reading the
    // user's settings.
    void RegistNotification(int timer, const std::string& description, int id);
    void RegistScheduleRepeat(SettingType type, const NotificationOption& option);
    void Dispose();
    void OnNotificationClicked(const Platform::Notifications::ScheduledNotification&) {}
    void OnNotificationsReceived(const std::vector<Platform::Notifications::ScheduledNotification>&) {}

protected:
    void OnApplicationPause(bool pause) override;

private:
    [[nodiscard]] Platform::Notifications::ScheduledNotification Make(int id, const std::string& text,
                                                                      const NotificationOption* option) const;
    std::optional<NotificationSettings> _settings;
    // Points to the service's shared instance and is not owned. Null before Initialize and after
    // Dispose, which the methods use as their check.
    Platform::Notifications::ILocalNotifications* _notificationManager = nullptr;
};
