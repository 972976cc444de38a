/*
 * Measures what the download progress overlay and the tips viewer cost, first per frame and then
 * in download throughput. The frame benchmarks step a headless application while a made-up count
 * of pending bundles drains. The bulk benchmark downloads 300 real bundles from a dev server
 * process, with and without the overlay, and compares the times pair by pair. The served content
 * is built once, on first use, and shared by all downloads. Both ways take the overlays and the
 * presenter down at the end, so the next run starts without them.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "BenchTime.h"
#include "BuildConfig/BundleScramble.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "Input/Input.h"
#include "Net/WebRequestManager.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "app/AC.h"
#include "content/ContentBuilder.h"
#include "devserver/DevServerProcess.h"
#include "masterdata/records/DTOTips.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "ui/FacadeBundles.h"
#include "ui/UIPresenter.h"

namespace {

using namespace Engine;

// In seconds, to match the elapsed time it divides in RunFrames.
constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr int BATCH = 300;

// The made-up number of bundles left: RunFrames counts it down and the function installed in Build
// reports it. At namespace scope the lambda can read it without a capture.
int pending = 0;

// What a bulk download shows: the progress overlay and the tips viewer over two tips.
void ShowOverlayAndTips() {
    // The second tip is a copy with another id, so both name the same picture; DownloadOnce
    // registers a sprite for it before calling this.
    AC::ShowDownloadProgress();
    DTO::DTOTips a;
    a.id = 1;
    a.image = "tips_01";
    a.description = "ビギナーチャレンジをクリアして\\nごほうびをもらおう！";
    DTO::DTOTips b = a;
    b.id = 2;
    AC::ShowTipsPopup(std::vector<DTO::DTOTips>{a, b}, {});
}

// The pending count is hooked up and filled before the overlay appears, so the overlay never
// starts from the zero or the leftover count of an earlier run. RunFrames takes the hook off again
// when it ends.
void Build(bool overlay) {
    Application::Shutdown();
    Application::SetHeadless(true);
    Input::Reset();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    FacadeBundles::InstalledPending().Install([] { return pending; }).Release();
    pending = BATCH;
    if (overlay) ShowOverlayAndTips();
    // Three untimed frames take the one-off work of new objects out of the measurement.
    for (int i = 0; i < 3; ++i)
        Application::Step();
}

// One frame per iteration while a batch of 300 bundles drains, one bundle every other frame.
void RunFrames(benchmark::State& state, bool overlay) {
    Build(overlay);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = Bench::ThreadCpuMs();
    int frame = 0;
    for (auto _ : state) {
        // Frame 2 leaves 299, frame 4 leaves 298, and frame 600 reaches 0 and is refilled to 300
        // before the step. Step therefore never sees an empty batch, and the download stays in
        // progress throughout.
        if (++frame % 2 == 0 && pending > 0) --pending;
        if (pending == 0) pending = BATCH;
        Application::Step();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    // For example, 600 frames in 0.5 s are 0.83 ms each, 5% of the 16.7 ms budget. The CPU counter
    // covers this thread only and goes from milliseconds to microseconds by the factor 1e3.
    state.counters["budget_pct"] = seconds / frames / FRAME_BUDGET * 100.0;
    state.counters["cpu_us"] = (Bench::ThreadCpuMs() - cpuStart) * 1e3 / frames;
    // Teardown runs while the application is still up; Shutdown comes last.
    AC::ResetOverlays();
    UIPresenter::Uninstall();
    FacadeBundles::InstalledPending().Reset();
    Application::Shutdown();
}

void BM_EmptyFrameWhileDownloading(benchmark::State& state) {
    RunFrames(state, false);
}
// 600 frames at one bundle every second frame are exactly one batch of 300.
BENCHMARK(BM_EmptyFrameWhileDownloading)->Iterations(600);

void BM_DownloadOverlayAndTipsFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_DownloadOverlayAndTipsFrame)->Iterations(600);

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Zelvin::Game::DownloadAssetManager;
using Zelvin::Game::DownloadManager;

constexpr int BUNDLES = 300;
// 65,536 bytes each, so 300 bundles carry 19,660,800 payload bytes before any bundle overhead.
constexpr std::size_t BUNDLE_BYTES = 64u << 10;

// 300 initial bundles of 64 KiB served by the dev server in its own process.
struct Served {
    fs::path root;
    Tools::DevServerProcess server;
    std::size_t bytes = 0;
    int run = 0;

    Served() {
        std::string pattern = (fs::temp_directory_path() / "overlay-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // pattern holds the real folder name only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        Tools::ContentOptions options;
        options.scrambleKey = BuildConfig::BUNDLE_SCRAMBLE_KEY;
        options.scrambleLength = BuildConfig::BUNDLE_SCRAMBLE_LENGTH;
        Tools::ContentBuilder builder(options);
        auto& set = builder.AddResourceVersion("1");
        // The fixed seed gives the same payloads in every run. Random bytes hardly compress, so
        // the bundles stay near their full size.
        std::mt19937_64 random(3);
        for (int i = 0; i < BUNDLES; ++i) {
            std::vector<std::uint8_t> payload(BUNDLE_BYTES);
            for (auto& b : payload)
                b = static_cast<std::uint8_t>(random());
            set.AddAssetBundle("initial/overlay/b" + std::to_string(i), "initial")
                .AddBytes("payload", payload);
        }
        auto built = builder.Build((root / "content").string());
        if (!built.Ok()) std::abort();
        // Adds up the built sizes, not the payload sizes, and leaves the catalogue's root entry
        // out. This sum is the numerator of the MB/s figures.
        for (const auto& bundle : built.Value().bundles)
            if (bundle.catalogue == "initial" && bundle.name != "root") bytes += bundle.size;
        if (!server.Start(DEVSERVER_EXECUTABLE, (root / "content").string(), {"--quiet"}).Ok()) std::abort();
    }
    // The server stops before its folder goes. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    ~Served() {
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Built on the first call, so a run that filters out the bulk benchmark starts no server;
// destroyed at normal process exit.
Served& Content() {
    static Served served;
    return served;
}

std::shared_ptr<Engine::Sprite> TipPicture() {
    auto texture = std::make_shared<Engine::Texture2D>(64, 64, "tip");
    return Engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f});
}

struct Download {
    double wallMs = 0.0;
    double cpuMs = 0.0;  // this process, every thread
    int frames = 0;
    // Set by the completion callback; it stays false when Run reaches its frame limit first, and
    // the caller has to check it.
    bool finished = false;
};

// The whole initial catalogue downloaded at 60 frames a second, with or without the download
// overlay and the tips viewer on screen. The CPU time is this process's work; the wall time also
// holds the server's and the machine's.
Download DownloadOnce(bool overlay) {
    auto& content = Content();
    // The application is not shut down between downloads, so the event system and canvas are made
    // once and reused by later runs.
    if (!Engine::FindObjectOfType<Engine::EventSystem>()) {
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    }
    Download result;
    // A data root of its own for every run: no cache from the last one.
    Engine::Application::SetDataRoot((content.root / ("data" + std::to_string(++content.run))).string());
    // Both managers are reset after the data root has changed and before they are configured, so
    // no connection settings or queue of the last run carry over.
    DownloadManager::Reset();
    DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    auto& assets = DownloadAssetManager::Instance();
    assets.Initialize(DownloadAssetManager::DownloadLocation::Remote);
    assets.SettingConnectParam(content.server.BaseUrl() + "/assets", "1");
    assets.set_timeout(30.0f);
    if (overlay) {
        Engine::Resources::Register("textures/tips/tips_01", TipPicture());
        ShowOverlayAndTips();
    }
    auto& web = Engine::WebRequestManager::Instance();
    Engine::Application::SetNetworkIdleWait([&](Clock::time_point deadline) { web.IdleUntil(deadline); });
    // Counts every rendered frame and quits from here, not from the completion callback, so the
    // frame in which the download ends is still counted. The hook refers to the local result and
    // has to be removed before this function returns.
    const int end = Engine::Application::AddFrameHook(Engine::FramePhase::Render, [&] {
        ++result.frames;
        if (result.finished) Engine::Application::Quit();
    });
    const auto start = Clock::now();
    const double cpuStart = Bench::ProcessCpuMs();
    // Both clocks are read just before this call, so issuing the requests counts as part of the
    // download, while building the overlay does not.
    AppliDownloadAssetManager::Instance().ExecuteAll([&] { result.finished = true; });
    Engine::Application::SetHeadless(false);
    Engine::Application::SetTargetFrameRate(60);
    // A minute at 60 fps (a download takes about 70 frames): a stalled one fails the run.
    Engine::Application::Run(3600);
    Engine::Application::SetHeadless(true);
    // Read before the teardown, so taking the overlay down is not charged to the overlay case.
    result.cpuMs = Bench::ProcessCpuMs() - cpuStart;
    result.wallMs = Bench::Ms(Clock::now() - start);
    Engine::Application::RemoveFrameHook(end);
    Engine::Application::SetNetworkIdleWait(nullptr);
    AC::ResetOverlays();
    UIPresenter::Uninstall();
    DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    DownloadManager::Reset();
    return result;
}

// Takes a copy, so sorting leaves the caller's pair order alone. {3, 1, 2, 4} gives (2 + 3) / 2 =
// 2.5; an empty list gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The two cases interleaved in pairs, so both see the same load of the shared machine: a run
// without the overlay, one with it, the next pair the other way round (so neither case always
// runs second, on warmer caches). Each pair gives a throughput ratio; its median is the figure.
void BM_BulkDownload300_Interleaved(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const double megabytes = static_cast<double>(Content().bytes) / 1e6;
    for (auto _ : state) {
        std::vector<double> plainMs, overlayMs, ratio, plainCpu, overlayCpu, plainFrames, overlayFrames;
        for (int pair = 0; pair < pairs; ++pair) {
            // Pairs 0, 2 and 4 run plain first, pairs 1, 3 and 5 overlay first; the references
            // below put the results back under their own names.
            const bool overlayFirst = pair % 2 == 1;
            const Download first = DownloadOnce(overlayFirst);
            const Download second = DownloadOnce(!overlayFirst);
            const Download& plain = overlayFirst ? second : first;
            const Download& overlay = overlayFirst ? first : second;
            // A download cut off at the frame limit has no meaningful time, so one such run drops
            // the whole benchmark instead of skewing a median.
            if (!plain.finished || !overlay.finished) {
                state.SkipWithError("a download did not finish");
                return;
            }
            plainMs.push_back(plain.wallMs);
            overlayMs.push_back(overlay.wallMs);
            // Throughput with the overlay over throughput without it, same bytes.
            ratio.push_back(plain.wallMs / overlay.wallMs);
            plainCpu.push_back(plain.cpuMs);
            overlayCpu.push_back(overlay.cpuMs);
            plainFrames.push_back(plain.frames);
            overlayFrames.push_back(overlay.frames);
            std::fprintf(
                stderr,
                "pair %d (%s first): plain %.0f ms %.2f MB/s cpu %.0f ms %d frames | overlay %.0f ms "
                "%.2f MB/s cpu %.0f ms %d frames | ratio %.3f\n",
                pair + 1, overlayFirst ? "overlay" : "plain", plain.wallMs, megabytes / plain.wallMs * 1e3,
                plain.cpuMs, plain.frames, overlay.wallMs, megabytes / overlay.wallMs * 1e3, overlay.cpuMs,
                overlay.frames, ratio.back());
        }
        // Example: plain 1,000 ms against overlay 1,250 ms is a ratio of 0.8, which cost_pct
        // reports as 20. A ratio above 1 makes the cost negative, meaning the overlay run was the
        // faster one.
        const double medianRatio = Median(ratio);
        // Manual time is in seconds: the mean of the two medians in milliseconds, divided by
        // 1,000. Medians of 1,000 and 1,250 ms report 1.125 s.
        state.SetIterationTime((Median(plainMs) + Median(overlayMs)) / 2e3);
        state.counters["plain_MBps"] = megabytes / Median(plainMs) * 1e3;
        state.counters["overlay_MBps"] = megabytes / Median(overlayMs) * 1e3;
        state.counters["ratio_median"] = medianRatio;
        state.counters["ratio_min"] = *std::min_element(ratio.begin(), ratio.end());
        state.counters["ratio_max"] = *std::max_element(ratio.begin(), ratio.end());
        state.counters["cost_pct"] = (1.0 - medianRatio) * 100.0;
        state.counters["plain_cpu_ms"] = Median(plainCpu);
        state.counters["overlay_cpu_ms"] = Median(overlayCpu);
        state.counters["plain_frames"] = Median(plainFrames);
        state.counters["overlay_frames"] = Median(overlayFrames);
    }
}
// The argument is the number of pairs, so the single iteration makes 12 downloads; the time
// reported is the one set by hand, not the length of the loop.
BENCHMARK(BM_BulkDownload300_Interleaved)
    ->Arg(6)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
