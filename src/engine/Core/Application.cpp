/*
 * Holds the process-wide application settings and drives the frame loop. Folders and the device id
 * are worked out on first use and kept in AppSettings. LoopState serves the loop: Run repeats
 * Step, which takes scenes, hooks, world updates, routines and the network pump through a fixed
 * order, and then waits until the next frame is due. The network and input callbacks are looked up
 * in AppSettings when needed, and an empty one is skipped. Shutdown puts the loop back to its
 * defaults but keeps the chosen folders.
 */
#include "Core/Application.h"

#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Base/Debug.h"
#include "Base/DurableFile.h"
#include "Base/Guard.h"
#include "Base/PrivateFiles.h"
#include "Base/ProcessState.h"
#include "Base/ScreenVersion.h"
#include "Core/Resources.h"
#include "Core/Routine.h"
#include "Core/Scene.h"
#include "Core/World.h"
#include "Time/Time.h"

extern char** environ;

namespace Engine {
namespace {

struct AppSettings {
    std::string dataFolderName = "client";
    // Empty until a path is asked for or SetDataRoot is called; persistent and temporary are
    // derived from it and must change with it.
    std::string dataRoot;
    std::string persistent;
    std::string temporary;
    std::string package;
    std::string deviceId;
    bool rootSecured = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::Pump networkPump;
    Application::IdleWait networkIdleWait;
    Application::Probe networkBusy;
    Application::Probe inputPending;
};

AppSettings& Settings() {
    return ProcessState<AppSettings>();
}

std::string DefaultDataRoot() {
    // An empty variable counts as unset. The order is CLIENT_DATA_ROOT, then a folder under HOME,
    // then the system's temporary folder.
    if (const char* env = std::getenv("CLIENT_DATA_ROOT"); env && *env) return env;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/" + Settings().dataFolderName;
    }
    return (std::filesystem::temp_directory_path() / Settings().dataFolderName).string();
}

// On the first ask for a path under a root, so nothing under it is written before it is private.
void EnsureRoot() {
    auto& s = Settings();
    if (s.dataRoot.empty()) {
        // The folder name is read only here, so SetDataFolderName has no effect on a root that is
        // already chosen.
        s.dataRoot = DefaultDataRoot();
        s.persistent = s.dataRoot + "/persistent";
        s.temporary = s.dataRoot + "/cache";
    }
    if (!s.rootSecured) {
        // Set before the walk, so the tree is walked once per root even when parts of it could not
        // be changed.
        s.rootSecured = true;
        PrivateFiles::SecureTree(s.dataRoot);
    }
}

}  // namespace

// The reference is to the stored string itself, so a later SetDataRoot changes what a caller still
// holding it sees. The other path getters work the same way.
const std::string& Application::DataRoot() {
    EnsureRoot();
    return Settings().dataRoot;
}

const std::string& Application::PersistentDataPath() {
    EnsureRoot();
    return Settings().persistent;
}

const std::string& Application::TemporaryCachePath() {
    EnsureRoot();
    return Settings().temporary;
}

const std::string& Application::StreamingAssetsPath() {
    auto& s = Settings();
    if (s.package.empty()) {
        if (const char* env = std::getenv("CLIENT_PACKAGE_PATH"); env && *env) {
            s.package = env;
        } else {
            // The current folder is read once and the result kept; changing folder later does not
            // move the package path.
            s.package = (std::filesystem::current_path() / "package").string();
        }
    }
    return s.package;
}

// An empty root brings back the default one at the next ask for a path.
void Application::SetDataRoot(std::string root) {
    auto& s = Settings();
    s.dataRoot = std::move(root);
    s.persistent = s.dataRoot + "/persistent";
    s.temporary = s.dataRoot + "/cache";
    // The id is stored under the root, so a new root may hold a different one.
    s.deviceId.clear();
    // Makes the next path getter create and restrict the new tree.
    s.rootSecured = false;
}

void Application::SetDataFolderName(std::string name) {
    Settings().dataFolderName = std::move(name);
}

void Application::SetPackagePath(std::string path) {
    Settings().package = std::move(path);
}

const std::string& Application::Version() {
    static const std::string version = CLIENT_APP_VERSION;
    return version;
}

NetworkReachability Application::InternetReachability() {
    return Settings().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    Settings().reachability = reachability;
}

// Looks in memory, then in the "device-id" file, and only then makes a new id. Going through
// DataRoot ensures that the folder was set up before the file is read or written.
const std::string& Application::DeviceUniqueIdentifier() {
    auto& s = Settings();
    if (!s.deviceId.empty()) return s.deviceId;
    std::filesystem::path file = std::filesystem::path(DataRoot()) / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        // Only the length is checked. A missing, cut or longer first word leads to a new id, which
        // then replaces the file.
        if (in >> id && id.size() == 32) {
            s.deviceId = id;
            return s.deviceId;
        }
    }
    std::random_device rd;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id(32, '0');
    for (auto& c : id)
        c = HEX[rd() % 16];
    (void)DurableFile::Write(file.string(), id + "\n");
    // A failed write is ignored: the id then holds while it stays in memory, and a later run draws
    // another.
    s.deviceId = id;
    return s.deviceId;
}

std::string Application::DeviceModel() {
    utsname info{};
    if (uname(&info) == 0) return std::string("Linux ") + info.machine;
    return "Linux";
}

std::string Application::OperatingSystem() {
    utsname info{};
    if (uname(&info) == 0) return std::string(info.sysname) + " " + info.release;
    return "Linux";
}

std::int64_t Application::FreeStorageBytes(const std::string& path) {
    struct statvfs st {};
    if (statvfs(path.c_str(), &st) != 0) return -1;
    // Blocks open to ordinary users times the fragment size, widened before the product: 1000
    // blocks of 4096 bytes give 4096000. A failed query gives -1, which differs from a full disk's
    // 0.
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

void Application::SetNetworkPump(Pump pump) {
    Settings().networkPump = std::move(pump);
}

void Application::RunNetworkPump() {
    if (auto& pump = Settings().networkPump) pump();
}

void Application::SetNetworkIdleWait(IdleWait wait) {
    Settings().networkIdleWait = std::move(wait);
}

void Application::SetNetworkBusy(Probe busy) {
    Settings().networkBusy = std::move(busy);
}

void Application::SetInputPending(Probe pending) {
    Settings().inputPending = std::move(pending);
}

// Leaves the folders and the callbacks alone. The device id is only forgotten, so the next ask
// reads it from its file again.
void Application::ResetSettings() {
    auto& s = Settings();
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.deviceId.clear();
}

}  // namespace Engine

namespace Engine {
namespace {

// One registered frame hook. Hooks of all phases share a single list sorted by order, and RunHooks
// picks out those of its phase.
struct HookEntry {
    int token;
    FramePhase phase;
    int order;
    Application::FrameHook hook;
};

struct LoopState {
    bool quitRequested = false;
    bool headless = true;
    double frameStep = 1.0 / 60.0;
    // Zero or less means no wish; Run then paces windowed frames at 60 a second.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool multiTouch = true;
    bool paused = false;
    std::vector<HookEntry> hooks;
    int nextToken = 1;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    std::function<std::string()> clipboardGet;
    std::function<void(const std::string&)> clipboardSet;
    // Has a meaning only while started is true.
    std::chrono::steady_clock::time_point lastFrame{};
    bool started = false;
};

LoopState& L() {
    return ProcessState<LoopState>();
}

// Asks the live list, not the snapshot that RunHooks walks.
bool HookRegistered(int token) {
    const auto& hooks = L().hooks;
    return std::any_of(hooks.begin(), hooks.end(), [token](const HookEntry& e) { return e.token == token; });
}

void RunHooks(FramePhase phase) {
    // A snapshot: a hook may add or remove hooks. One added now runs from the next pass; one
    // removed now (even one later in this pass) does not run again.
    auto hooks = L().hooks;
    for (auto& entry : hooks) {
        if (entry.phase != phase || !entry.hook || !HookRegistered(entry.token)) continue;
        // A hook that throws is logged and the next one still runs. The call is made on a copy, so
        // a hook must keep lasting state behind a pointer or reference; changes to its own
        // captured values are lost with the snapshot.
        RunGuarded("a frame hook", entry.hook);
    }
}

bool SafeUrl(const std::string& url) {
    static constexpr std::string_view schemes[] = {"http://", "https://", "mailto:"};
    for (auto scheme : schemes) {
        if (url.rfind(scheme, 0) == 0) return url.find_first_of("\n\r") == std::string::npos;
    }
    return false;
}

}  // namespace

void Application::Quit() {
    // Only a flag: the current Step runs to its end, and Run leaves before the next frame.
    L().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return L().quitRequested;
}
void Application::SetHeadless(bool headless) {
    L().headless = headless;
}
bool Application::IsHeadless() {
    return L().headless;
}
void Application::SetFixedFrameStep(double seconds) {
    L().frameStep = seconds;
}
double Application::FixedFrameStep() {
    return L().frameStep;
}
int Application::TargetFrameRate() {
    return L().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    L().targetFrameRate = fps;
}
int Application::VSyncCount() {
    return L().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    L().vSyncCount = count;
}
bool Application::MultiTouchEnabled() {
    return L().multiTouch;
}
void Application::SetMultiTouchEnabled(bool enabled) {
    L().multiTouch = enabled;
}
bool Application::IsPaused() {
    return L().paused;
}

// Runs one frame. The order is a contract for game code: input hooks come before any update, each
// update pass comes before the routines of the phase that follows it, and Render hooks come last,
// after the pending destroys.
void Application::Step() {
    auto& loop = L();
    auto now = std::chrono::steady_clock::now();
    double elapsed = loop.frameStep;
    if (!loop.headless) {
        // The first windowed frame has no earlier one to measure from, so it takes the fixed step.
        // Headless frames take it every time, whatever the clock says.
        elapsed = loop.started ? std::chrono::duration<double>(now - loop.lastFrame).count() : loop.frameStep;
    }
    loop.lastFrame = now;
    loop.started = true;
    // Must come before everything else in the frame, so all of it sees the same new frame time.
    Time::BeginFrame(elapsed, elapsed);

    SceneManager::ProcessPending();
    RunHooks(FramePhase::Input);
    World::RunStart();
    RoutineHost::StepAll(RoutinePhase::FixedUpdate);
    World::RunUpdate();
    RoutineHost::StepAll(RoutinePhase::Update);
    // The pump is looked up at the call, and an exception from it costs only the rest of the pump,
    // not the frame.
    RunGuarded("the network pump", [] { RunNetworkPump(); });
    World::RunLateUpdate();
    RoutineHost::StepAll(RoutinePhase::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);
    // Placed after the end-of-frame hooks and before the render hooks.
    World::FlushDestroys();
    RunHooks(FramePhase::Render);
}

// Repeats Step until Quit or until maxFrames frames are done; 0 sets no limit. Headless frames
// follow each other without a pause unless the network is busy, while windowed ones are paced by
// the clock.
void Application::Run(std::uint64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto& loop = L();
    auto& settings = Settings();
    // A Quit made before Run is dropped here; only one made during the run ends it.
    loop.quitRequested = false;
    std::uint64_t frames = 0;
    int quietFrames = 0;
    auto next = Clock::now();
    while (!loop.quitRequested && (maxFrames == 0 || frames < maxFrames)) {
        // Taken before the step, so any change made within it shows in the comparison below.
        const std::uint64_t screen = ScreenVersion::Value();
        Step();
        ++frames;
        if (loop.headless) {
            // A headless frame stands for a fixed step of game time. While a transfer is in flight
            // it also lasts that long on the wall clock, so time-outs counted in frames never run
            // ahead of a slow (or busy) peer.
            if (settings.networkBusy && settings.networkBusy()) {
                const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(loop.frameStep));
                if (auto& wait = settings.networkIdleWait) wait(until);
                // The network wait may return early; this sleeps out the rest of the step.
                std::this_thread::sleep_until(until);
            }
            continue;
        }
        // Counts frames in a row that changed nothing on screen; a single change starts again from
        // 0.
        quietFrames = ScreenVersion::Value() == screen ? quietFrames + 1 : 0;
        const int fps = loop.targetFrameRate > 0 ? loop.targetFrameRate : 60;
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Counted from the planned time and not from the frame's actual end, so small delays do
        // not add up.
        next += period;
        if (next <= Clock::now()) {
            // A late frame resets the plan instead of being caught up: at 60 a second, a 50 ms
            // frame is followed by the next one at once, not by a burst of three.
            next = Clock::now();
            continue;
        }
        auto deadline = next;
        const bool networkBusy = settings.networkBusy && settings.networkBusy();
        // Half a second of quiet frames, 30 at 60 a second, allows a longer wait. It is measured
        // from the start of the frame's slot, and the max keeps it from ending before a normal
        // frame would.
        if (quietFrames >= fps / 2 && !networkBusy)
            deadline = std::max(next, next - period +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(IDLE_FRAME_SECONDS)));
        // The wait runs no game code, unless the network is set to complete transfers there. It
        // is spent a frame at a time, so input cuts a long one short.
        for (auto sliceEnd = std::min(next, deadline);; sliceEnd = std::min(sliceEnd + period, deadline)) {
            if (auto& wait = settings.networkIdleWait) wait(sliceEnd);
            std::this_thread::sleep_until(sliceEnd);
            // With a 50 ms deadline at 60 a second, the slices end at about 16.7, 33.3 and 50 ms,
            // and pending input is looked for after the first two.
            if (sliceEnd >= deadline) break;
            if (settings.inputPending && settings.inputPending()) break;
        }
        // After a long wait the planned time lies in the past. Without this the following frame
        // would count as late and skip its own wait.
        next = std::max(next, Clock::now());
    }
}

void Application::SetPaused(bool paused) {
    // Repeating the current state sends nothing, so each broadcast stands for a real change.
    if (L().paused == paused) return;
    // Set before the broadcast, so code reached by it already reads the new state from IsPaused.
    L().paused = paused;
    World::BroadcastPause(paused);
}

void Application::SetFocused(bool focused) {
    // No state is kept, so every call is broadcast, even a repeated one.
    World::BroadcastFocus(focused);
}

void Application::OpenURL(const std::string& url) {
    // Recorded and logged before the checks, so OpenedURLs also lists addresses that were never
    // handed to a browser.
    L().openedUrls.push_back(url);
    Debug::Log("OpenURL: " + url);
    if (L().headless || !SafeUrl(url)) return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // With neither an X11 nor a Wayland display named, there is no desktop to open it on.
    if ((!display || !*display) && (!wayland || !*wayland)) return;
    // No shell: the URL is one argument.
    pid_t pid = 0;
    char program[] = "xdg-open";
    // argv needs writable text, and url is const.
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        // Does not block: the frame loop goes on while the opener runs.
        waitpid(pid, &status, WNOHANG);
    }
}

const std::vector<std::string>& Application::OpenedURLs() {
    return L().openedUrls;
}

std::string Application::Clipboard() {
    auto& loop = L();
    // A backend's getter wins over the stored text, which serves only when there is none.
    return loop.clipboardGet ? loop.clipboardGet() : loop.clipboard;
}

void Application::SetClipboard(std::string text) {
    auto& loop = L();
    // Called before the move, which would leave the text unusable for it.
    if (loop.clipboardSet) loop.clipboardSet(text);
    loop.clipboard = std::move(text);
}

void Application::SetClipboardBackend(std::function<std::string()> get,
                                      std::function<void(const std::string&)> set) {
    auto& loop = L();
    loop.clipboardGet = std::move(get);
    loop.clipboardSet = std::move(set);
}

int Application::AddFrameHook(FramePhase phase, FrameHook hook, int order) {
    auto& loop = L();
    int token = loop.nextToken++;
    // Finds the place after all equal orders, so hooks of one order run as they were added: a new
    // 0 among 0, 0, 5 goes third.
    auto at = std::upper_bound(loop.hooks.begin(), loop.hooks.end(), order,
                               [](int o, const HookEntry& e) { return o < e.order; });
    loop.hooks.insert(at, {token, phase, order, std::move(hook)});
    return token;
}

void Application::RemoveFrameHook(int token) {
    // An unknown or already removed token changes nothing.
    std::erase_if(L().hooks, [token](const HookEntry& e) { return e.token == token; });
}

void Application::Shutdown() {
    World::Reset();
    Resources::Reset();
    Time::Reset();
    auto& loop = L();
    // The token counter is not reset, so a late RemoveFrameHook with an old token cannot hit a
    // hook added afterwards.
    loop.hooks.clear();
    loop.openedUrls.clear();
    loop.clipboard.clear();
    loop.clipboardGet = nullptr;
    loop.clipboardSet = nullptr;
    loop.started = false;
    loop.quitRequested = false;
    loop.paused = false;
    loop.headless = true;
    loop.frameStep = 1.0 / 60.0;
    loop.targetFrameRate = -1;
    loop.vSyncCount = 1;
    loop.multiTouch = true;
    // Drops the callbacks together with whatever they captured, so nothing is called into
    // networking or input code that may be gone.
    Settings().networkPump = nullptr;
    Settings().networkIdleWait = nullptr;
    Settings().networkBusy = nullptr;
    Settings().inputPending = nullptr;
    ResetSettings();
}

}  // namespace Engine
