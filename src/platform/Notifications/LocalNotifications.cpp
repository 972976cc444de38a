/*
 * Keeps a reminder schedule in memory and rewrites it whole to a JSON file after a scheduling,
 * cancel or badge change. LocalNotifications::Instance builds this file-backed service on first
 * use and adds a frame hook that polls Deliver, which picks the entries due by the clock, then
 * logs and shows them. The constructor reads back what Store wrote, so ToJson and FromJson must
 * agree on keys and time format. The fake touches no file and records its calls in public fields
 * instead.
 */
#include "Notifications/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "Base/Debug.h"
#include "Base/DurableFile.h"
#include "Core/Application.h"
#include "Json/Json.h"
#include "Time/Clock.h"

// POSIX leaves this declaration to the program. Passing it on lets notify-send inherit the
// session's variables, such as DISPLAY.
extern char** environ;

namespace Platform::Notifications {

namespace {

// Used for both writing and reading fireAt. After a change here, entries saved in the old form no
// longer parse and FromJson drops them.
constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

Engine::Json ToJson(const ScheduledNotification& n) {
    Engine::Json buttons = Engine::Json::array();
    for (const auto& b : n.buttons)
        buttons.push_back({{"id", b.id}, {"title", b.title}});
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"userData", n.userData},
            {"profile", n.profile},
            {"badgeNumber", n.badgeNumber},
            {"buttons", buttons},
            {"fireAt", n.fireAt.ToString(TIME_FORMAT)},
            {"repeatSeconds", n.repeatSeconds}};
}

// An integer field within the range of Int: `absent` when the key is missing, nothing for a value
// of another type or out of range (a float such as 1e30 would not even convert).
template <class Int>
std::optional<Int> IntegerField(const Engine::Json& j, const char* key, Int absent) {
    auto it = j.find(key);
    if (it == j.end()) return absent;
    // Unsigned is tested first because is_number_integer is also true for unsigned values. With
    // Int = int, 3000000000 is above 2147483647 and gives nothing, while -5 takes the signed
    // branch below.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(value);
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
            return std::nullopt;
        return static_cast<Int>(value);
    }
    // Floats end here even when whole, so 1.0 is refused just like a string.
    return std::nullopt;
}

// An entry with a field of the wrong type (a file of another version, or damaged) is dropped
// rather than thrown out of the start-up.
std::optional<ScheduledNotification> FromJson(const Engine::Json& j) try {
    // Checked first because the key lookups below need an object; a bare number or string in the
    // list is simply dropped.
    if (!j.is_object()) return std::nullopt;
    ScheduledNotification n;
    const auto id = IntegerField(j, "id", 0);
    const auto badgeNumber = IntegerField(j, "badgeNumber", 0);
    const auto repeatSeconds = IntegerField(j, "repeatSeconds", std::int64_t{0});
    // A missing key has already become 0, so an empty optional here means a value that was present
    // but unusable.
    if (!id || !badgeNumber || !repeatSeconds) return std::nullopt;
    n.id = *id;
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.userData = j.value("userData", "");
    n.profile = j.value("profile", "");
    n.badgeNumber = *badgeNumber;
    n.repeatSeconds = *repeatSeconds;
    if (auto buttons = j.find("buttons"); buttons != j.end() && buttons->is_array()) {
        for (const auto& b : *buttons)
            if (b.is_object()) n.buttons.push_back({b.value("id", ""), b.value("title", "")});
    }
    // The time is the one field an entry cannot do without: if it does not parse, the whole entry
    // is dropped, whereas a missing title or text just stays empty.
    auto at = Engine::DateTime::ParseExact(j.value("fireAt", ""), TIME_FORMAT);
    if (!at) return std::nullopt;
    n.fireAt = *at;
    return n;
} catch (const Engine::Json::exception&) {
    // value() throws when a key exists with another type, such as a number for the title. Load
    // then skips this entry and goes on with the next.
    return std::nullopt;
}

// Arguments go straight to the program, never through a shell.
void ShowOnDesktop(const ScheduledNotification& n) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no session, so on a headless machine no process
    // is started.
    if ((!display || !*display) && (!wayland || !*wayland)) return;
    // Copies, because argv needs writable char pointers and the notification is const; they must
    // outlive the spawn call.
    std::string title = n.title, text = n.text;
    // The "--" ends option parsing, so a title such as "-5 lives" is shown as text and not read as
    // an option.
    char* argv[] = {const_cast<char*>("notify-send"), const_cast<char*>("--"), title.data(), text.data(),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        // Reaps the child so that it does not stay as a zombie; the caller waits here until
        // notify-send exits.
        waitpid(pid, &status, 0);
    }
}

}  // namespace

FileLocalNotifications::FileLocalNotifications(std::string file) : _file(std::move(file)) {
    Load();
}

void FileLocalNotifications::Load() {
    std::ifstream in(_file, std::ios::binary);
    // No file yet, as on a first run, means an empty schedule and no warning.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; bad input comes back as a discarded value, tested
    // next.
    auto json = Engine::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Debug::LogWarning("local notifications: " + _file + " does not read; starting empty");
        return;
    }
    // An unusable badge falls back to 0 without costing the pending list.
    _badge = IntegerField(json, "badge", 0).value_or(0);
    if (auto list = json.find("pending"); list != json.end() && list->is_array()) {
        for (const auto& item : *list)
            if (auto n = FromJson(item)) _pending.push_back(std::move(*n));
    }
}

Engine::Status FileLocalNotifications::Store() const {
    Engine::Json list = Engine::Json::array();
    for (const auto& n : _pending)
        list.push_back(ToJson(n));
    Engine::Json root{{"badge", _badge}, {"pending", list}};
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_file).parent_path(), ec);
    // The replace handler swaps invalid UTF-8 in a title or text for a replacement character; the
    // default handler would throw from dump.
    auto written =
        Engine::DurableFile::Write(_file, root.dump(2, ' ', false, Engine::Json::error_handler_t::replace));
    if (!written) Engine::Debug::LogWarning("local notifications: " + written.GetError().message);
    // Callers in this class ignore the status: after a failed write the change still holds in
    // memory, and the next Store writes it again.
    return written;
}

// Nothing to set up, since the constructor has already loaded the schedule.
void FileLocalNotifications::Initialize(bool, int, bool) {}

void FileLocalNotifications::CancelAll() {
    // The badge number is left as it was.
    _pending.clear();
    (void)Store();
}

void FileLocalNotifications::SetBadgeNumber(int number) {
    _badge = number;
    (void)Store();
}

void FileLocalNotifications::ScheduleAfter(ScheduledNotification notification, std::int64_t seconds) {
    notification.fireAt = Engine::Clock::Now().AddSeconds(static_cast<double>(seconds));
    // Clears any repeat the caller left in the struct, so this entry fires once.
    notification.repeatSeconds = 0;
    _pending.push_back(std::move(notification));
    (void)Store();
}

void FileLocalNotifications::ScheduleRepeating(ScheduledNotification notification, Engine::DateTime first,
                                               std::int64_t intervalSeconds) {
    notification.fireAt = first;
    // A negative interval becomes 0, which means fire once.
    notification.repeatSeconds = std::max<std::int64_t>(intervalSeconds, 0);
    _pending.push_back(std::move(notification));
    (void)Store();
}

std::vector<ScheduledNotification> FileLocalNotifications::Deliver(Engine::DateTime now) {
    std::vector<ScheduledNotification> due;
    std::vector<ScheduledNotification> kept;
    for (auto& n : _pending) {
        // An entry whose time equals `now` is already due.
        if (n.fireAt > now) {
            kept.push_back(std::move(n));
            continue;
        }
        // Copied before the time moves on, so the returned entry carries the time it was due, not
        // its next one.
        due.push_back(n);
        // The guard also keeps the loop below finite, as a step of 0 would never pass `now`. Due
        // 10:00, repeat 3600, now 12:30: the time steps through 11:00 and 12:00 to 13:00, and the
        // reminder shows once.
        if (n.repeatSeconds > 0) {
            // Missed repeats while the client was closed are not shown one by one.
            while (n.fireAt <= now)
                n.fireAt = n.fireAt.AddSeconds(static_cast<double>(n.repeatSeconds));
            kept.push_back(std::move(n));
        }
    }
    if (due.empty()) return due;
    _pending = std::move(kept);
    (void)Store();
    // Shown after the Store above, so a process that dies while showing does not find these
    // entries still due in a file that was written.
    for (const auto& n : due) {
        Engine::Debug::Log("notification " + std::to_string(n.id) + ": " + n.title + " / " + n.text);
        ShowOnDesktop(n);
    }
    return due;
}

void FakeLocalNotifications::Initialize(bool handleReceived, int startId, bool incrementalId) {
    calls.push_back("Initialize " + std::to_string(handleReceived) + " " + std::to_string(startId) + " " +
                    std::to_string(incrementalId));
}

void FakeLocalNotifications::CancelAll() {
    calls.push_back("CancelAll");
    pending.clear();
}

void FakeLocalNotifications::SetBadgeNumber(int number) {
    calls.push_back("SetBadgeNumber " + std::to_string(number));
    badge = number;
}

void FakeLocalNotifications::ScheduleAfter(ScheduledNotification notification, std::int64_t seconds) {
    calls.push_back("ScheduleAfter " + std::to_string(notification.id) + " " + std::to_string(seconds));
    delays.push_back(seconds);
    // Mirrors the file service's due time, but leaves repeatSeconds as the caller passed it.
    notification.fireAt = Engine::Clock::Now().AddSeconds(static_cast<double>(seconds));
    pending.push_back(std::move(notification));
}

void FakeLocalNotifications::ScheduleRepeating(ScheduledNotification notification, Engine::DateTime first,
                                               std::int64_t intervalSeconds) {
    calls.push_back("ScheduleRepeating " + std::to_string(notification.id) + " " +
                    std::to_string(intervalSeconds));
    notification.fireAt = first;
    // Kept exactly as asked, negative values included, so a test sees the caller's own number.
    notification.repeatSeconds = intervalSeconds;
    pending.push_back(std::move(notification));
}

namespace {
std::shared_ptr<ILocalNotifications>& Held() {
    // Created on first use and empty until Install or Instance fills it.
    static std::shared_ptr<ILocalNotifications> held;
    return held;
}
}  // namespace

ILocalNotifications& LocalNotifications::Instance() {
    auto& held = Held();
    // A service installed earlier is used as it is, and then neither the schedule file nor the
    // frame hook is set up.
    if (!held) {
        auto file = (std::filesystem::path(Engine::Application::PersistentDataPath()) / "notifications" /
                     "schedule.json")
                        .string();
        auto service = std::make_shared<FileLocalNotifications>(file);
        // Due reminders are looked at once a second of frames.
        std::weak_ptr<FileLocalNotifications> weak = service;
        (void)Engine::Application::AddFrameHook(Engine::FramePhase::Input, [weak] {
            static int frames = 0;
            // Counts frames, not time: at 60 frames per second the check runs each second, at 30
            // every two.
            if (++frames % 60 != 0) return;
            // The hook holds only a weak reference. Once Install has replaced this service and
            // nobody else holds it, lock() gives null and the hook does nothing.
            if (auto live = weak.lock()) live->Deliver(Engine::Clock::Now());
        });
        held = std::move(service);
    }
    return *held;
}

void LocalNotifications::Install(std::shared_ptr<ILocalNotifications> service) {
    // References from earlier Instance calls may dangle after this, so fetch the service again.
    // Installing null makes the next Instance call build a file-backed one.
    Held() = std::move(service);
}

}  // namespace Platform::Notifications
