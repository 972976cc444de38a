#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "Time/DateTime.h"

namespace Platform::Notifications {

// A button of a notification; passed through as it is.
struct NotificationButton {
    std::string id;
    std::string title;
};

// One scheduled reminder.
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string userData;
    std::string profile;
    int badgeNumber = 0;
    std::vector<NotificationButton> buttons;
    // When it fires first, local wall time.
    Engine::DateTime fireAt;
    // 0: once.
    std::int64_t repeatSeconds = 0;
};

// The phone's local-notification service, as the game calls it.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Initialize(bool handleReceived, int startId, bool incrementalId) = 0;
    virtual void CancelAll() = 0;
    virtual void SetBadgeNumber(int number) = 0;
    virtual void ScheduleAfter(ScheduledNotification notification, std::int64_t seconds) = 0;
    virtual void ScheduleRepeating(ScheduledNotification notification, Engine::DateTime first,
                                   std::int64_t intervalSeconds) = 0;
    [[nodiscard]] virtual std::vector<ScheduledNotification> Pending() const = 0;
    [[nodiscard]] virtual int BadgeNumber() const = 0;
};

// The desktop stand-in: the schedule lives in a JSON file (so it outlasts the process like the
// phone's would) and reminders fall due while the client runs: each is logged and, when a desktop
// session exists, shown with notify-send.
class FileLocalNotifications final : public ILocalNotifications {
public:
    explicit FileLocalNotifications(std::string file);

    void Initialize(bool handleReceived, int startId, bool incrementalId) override;
    void CancelAll() override;
    void SetBadgeNumber(int number) override;
    void ScheduleAfter(ScheduledNotification notification, std::int64_t seconds) override;
    void ScheduleRepeating(ScheduledNotification notification, Engine::DateTime first,
                           std::int64_t intervalSeconds) override;
    [[nodiscard]] std::vector<ScheduledNotification> Pending() const override { return _pending; }
    [[nodiscard]] int BadgeNumber() const override { return _badge; }

    // Delivers what is due at `now`; repeating ones move to their next time. Returns them.
    std::vector<ScheduledNotification> Deliver(Engine::DateTime now);
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    void Load();
    Engine::Status Store() const;

    std::string _file;
    std::vector<ScheduledNotification> _pending;
    int _badge = 0;
};

// Records every call; tests read the schedule and the order of calls.
class FakeLocalNotifications final : public ILocalNotifications {
public:
    void Initialize(bool handleReceived, int startId, bool incrementalId) override;
    void CancelAll() override;
    void SetBadgeNumber(int number) override;
    void ScheduleAfter(ScheduledNotification notification, std::int64_t seconds) override;
    void ScheduleRepeating(ScheduledNotification notification, Engine::DateTime first,
                           std::int64_t intervalSeconds) override;
    [[nodiscard]] std::vector<ScheduledNotification> Pending() const override { return pending; }
    [[nodiscard]] int BadgeNumber() const override { return badge; }

    std::vector<std::string> calls;
    std::vector<ScheduledNotification> pending;
    // Seconds asked for by ScheduleAfter, in order.
    std::vector<std::int64_t> delays;
    int badge = 0;
};

// The service the game uses: a file under the data root unless a test installs another.
class LocalNotifications {
public:
    static ILocalNotifications& Instance();
    static void Install(std::shared_ptr<ILocalNotifications> service);
};

}  // namespace Platform::Notifications
