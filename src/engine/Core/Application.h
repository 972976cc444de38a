#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class FramePhase { Input = 0, EndOfFrame = 1, Render = 2 };

// Orders of the engine's own Input-phase hooks: pointer events are dispatched before tweens step,
// so a tween started by a tap moves from the same frame.
inline constexpr int FRAME_ORDER_INPUT_DISPATCH = -100;
inline constexpr int FRAME_ORDER_TWEENS = 100;

// Process-wide facts and settings of the running application. Paths live under one data root
// (set by the executable, else $CLIENT_DATA_ROOT, else ~/.local/share/<data folder name>).
class Application {
public:
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    // The package folder: built-in resources and streaming assets.
    static const std::string& StreamingAssetsPath();
    static const std::string& DataRoot();
    static void SetDataRoot(std::string root);
    // The folder under ~/.local/share of the default data root; the executable names it before
    // anything asks for a path.
    static void SetDataFolderName(std::string name);
    static void SetPackagePath(std::string path);

    static const std::string& Version();
    static std::string_view Platform() { return "Android"; }

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Stable per data root: created once and kept in the data root.
    static const std::string& DeviceUniqueIdentifier();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // Free bytes of the file system that holds `path`, or -1 when it cannot be read.
    static std::int64_t FreeStorageBytes(const std::string& path);

    // Called once per frame by the loop after routines resume (web transfers live here).
    using Pump = std::function<void()>;
    static void SetNetworkPump(Pump pump);
    static void RunNetworkPump();
    // Spends the idle rest of a real-time frame, up to `deadline`, waiting on the network and
    // moving transfers as their data arrives; their completions wait for the pump (or are pumped there when
    // so set). It may return early (nothing to wait on): the loop then sleeps the rest.
    using IdleWait = std::function<void(std::chrono::steady_clock::time_point deadline)>;
    static void SetNetworkIdleWait(IdleWait wait);
    // Whether transfers are in flight: a quiet loop waits longer only while none are.
    using Probe = std::function<bool()>;
    static void SetNetworkBusy(Probe busy);
    // Whether input waits to be read (the window installs it): a long idle wait ends at once.
    static void SetInputPending(Probe pending);

    // The frame loop. One frame, in this order:
    //   1. time advances (headless: a fixed step; real time otherwise)
    //   2. scene loads and unloads asked for earlier are carried out (new objects: Awake, OnEnable)
    //   3. Input hooks: poll input and dispatch pointer events
    //   4. Start, for every enabled behaviour of an active object that has not started
    //   5. routines waiting for the fixed step resume
    //   6. Update
    //   7. routines resume (NextFrame, WaitForSeconds, WaitUntil, child routines, operations)
    //   8. the network pump (web transfers and their completions)
    //   9. LateUpdate
    //  10. routines waiting for the end of the frame resume; EndOfFrame hooks (screen capture)
    //  11. destroys queued this frame (and delayed ones now due) are carried out
    //  12. Render hooks
    // Behaviours run in the order they were created; what is created during a pass joins from the
    // next pass. Activation runs Awake then OnEnable per behaviour, parents before children;
    // deactivation and destruction run OnDisable (then OnDestroy) parents before children. An
    // exception from a hook or routine is logged and the frame goes on.
    static void Step();
    // Runs frames until Quit() (or `maxFrames` frames when not zero). Real-time mode keeps to the
    // target frame rate and spends the time left in each frame in the network's idle wait. Once
    // nothing on the screen has changed for half a second and no transfer is in flight, frames
    // come at most every IDLE_FRAME_SECONDS instead, a wait that input ends at once: a quiet
    // screen costs half as much, and a timer comes at most a frame late. Kept under the audio
    // output's lead (50 ms), which the mixer refills once a frame.
    static constexpr double IDLE_FRAME_SECONDS = 1.0 / 30.0;
    static void Run(std::uint64_t maxFrames = 0);
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested();

    static void SetHeadless(bool headless);
    [[nodiscard]] static bool IsHeadless();
    // Length of one headless frame (1/60 s unless set).
    static void SetFixedFrameStep(double seconds);
    [[nodiscard]] static double FixedFrameStep();
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    [[nodiscard]] static int VSyncCount();
    static void SetVSyncCount(int count);
    [[nodiscard]] static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Going to the background and back: OnApplicationPause(true/false) to every active behaviour.
    static void SetPaused(bool paused);
    [[nodiscard]] static bool IsPaused();
    static void SetFocused(bool focused);

    // Recorded and logged; handed to the desktop only when a desktop session exists.
    static void OpenURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedURLs();

    [[nodiscard]] static std::string Clipboard();
    static void SetClipboard(std::string text);
    // The window installs the desktop clipboard here.
    static void SetClipboardBackend(std::function<std::string()> get,
                                    std::function<void(const std::string&)> set);

    using FrameHook = std::function<void()>;
    // Hooks of one phase run by `order` (lower first), then in the order they were added.
    [[nodiscard]] static int AddFrameHook(FramePhase phase, FrameHook hook, int order = 0);
    static void RemoveFrameHook(int token);

    // Destroys every scene and object and resets time, hooks and settings; for tests and exit.
    static void Shutdown();

    // Back to the defaults; for tests.
    static void ResetSettings();
};

}  // namespace Engine
