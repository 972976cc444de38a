#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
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

constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr int BATCH = 300;

int pending = 0;

// What a bulk download shows: the progress overlay and the tips viewer over two tips.
void ShowOverlayAndTips() {
    AC::ShowDownloadProgress();
    DTO::DTOTips a;
    a.id = 1;
    a.image = "tips_01";
    a.description = "ビギナーチャレンジをクリアして\\nごほうびをもらおう！";
    DTO::DTOTips b = a;
    b.id = 2;
    AC::ShowTipsPopup(std::vector<DTO::DTOTips>{a, b}, {});
}

void Build(bool overlay) {
    Application::Shutdown();
    Application::SetHeadless(true);
    Input::Reset();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    FacadeBundles::SetPendingDownloads([] { return pending; });
    pending = BATCH;
    if (overlay) ShowOverlayAndTips();
    for (int i = 0; i < 3; ++i)
        Application::Step();
}

// One frame per iteration while a batch of 300 bundles drains, one bundle every other frame.
void RunFrames(benchmark::State& state, bool overlay) {
    Build(overlay);
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 2 == 0 && pending > 0) --pending;
        if (pending == 0) pending = BATCH;
        Application::Step();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_pct"] = seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET * 100.0;
    AC::ResetOverlays();
    UIPresenter::Uninstall();
    FacadeBundles::SetPendingDownloads({});
    Application::Shutdown();
}

void BM_EmptyFrameWhileDownloading(benchmark::State& state) {
    RunFrames(state, false);
}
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
constexpr std::size_t BUNDLE_BYTES = 64u << 10;

// 300 initial bundles of 64 KiB served by the dev server in its own process.
struct Served {
    fs::path root;
    Tools::DevServerProcess server;
    std::size_t bytes = 0;
    int run = 0;

    Served() {
        std::string pattern = (fs::temp_directory_path() / "overlay-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root = pattern;
        Tools::ContentOptions options;
        options.scrambleKey = BuildConfig::BUNDLE_SCRAMBLE_KEY;
        options.scrambleLength = BuildConfig::BUNDLE_SCRAMBLE_LENGTH;
        Tools::ContentBuilder builder(options);
        auto& set = builder.AddResourceVersion("1");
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
        for (const auto& bundle : built.Value().bundles)
            if (bundle.catalogue == "initial" && bundle.name != "root") bytes += bundle.size;
        if (!server.Start(DEVSERVER_EXECUTABLE, (root / "content").string(), {"--quiet"}).Ok()) std::abort();
    }
    ~Served() {
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Served& Content() {
    static Served served;
    return served;
}

std::shared_ptr<Engine::Sprite> TipPicture() {
    auto texture = std::make_shared<Engine::Texture2D>(64, 64, "tip");
    return Engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f});
}

// The whole initial catalogue downloaded at 60 frames a second, with or without the download
// overlay and the tips viewer on screen. The CPU column is this process's work; the wall time
// also holds the server's and the machine's.
void BulkDownload(benchmark::State& state, bool overlay) {
    auto& content = Content();
    if (!Engine::FindObjectOfType<Engine::EventSystem>()) {
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    }
    int frames = 0;
    for (auto _ : state) {
        // A data root of its own for every run: no cache from the last one.
        Engine::Application::SetDataRoot((content.root / ("data" + std::to_string(++content.run))).string());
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
        bool finished = false;
        auto& web = Engine::WebRequestManager::Instance();
        Engine::Application::SetNetworkIdleWait([&](Clock::time_point deadline) { web.IdleUntil(deadline); });
        const int end = Engine::Application::AddFrameHook(Engine::FramePhase::Render, [&] {
            ++frames;
            if (finished) Engine::Application::Quit();
        });
        const auto start = Clock::now();
        AppliDownloadAssetManager::Instance().ExecuteAll([&] { finished = true; });
        Engine::Application::SetHeadless(false);
        Engine::Application::SetTargetFrameRate(60);
        Engine::Application::Run(1000000);
        Engine::Application::SetHeadless(true);
        Engine::Application::RemoveFrameHook(end);
        Engine::Application::SetNetworkIdleWait(nullptr);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!finished) {
            state.SkipWithError("the download did not finish");
            break;
        }
        AC::ResetOverlays();
        UIPresenter::Uninstall();
    }
    DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    DownloadManager::Reset();
    state.counters["frames"] = frames;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.bytes));
}

void BM_BulkDownload300_Plain(benchmark::State& state) {
    BulkDownload(state, false);
}
BENCHMARK(BM_BulkDownload300_Plain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BulkDownload300_WithOverlayAndTips(benchmark::State& state) {
    BulkDownload(state, true);
}
BENCHMARK(BM_BulkDownload300_WithOverlayAndTips)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
