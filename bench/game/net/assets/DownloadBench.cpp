#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "BenchTime.h"
#include "BuildConfig/BundleScramble.h"
#include "Core/Application.h"
#include "Net/WebRequestManager.h"
#include "Process.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "content/ContentBuilder.h"
#include "devserver/DevServerProcess.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"

namespace {

namespace fs = std::filesystem;
using Bench::Clock;
using Bench::Median;
using Bench::Ms;
using Bench::ThreadCpuMs;
using Zelvin::Game::DownloadAssetManager;
using Zelvin::Game::DownloadManager;
using namespace Zelvin::Networking::DownloadAsset;

constexpr std::size_t BULK_BUNDLES = 300;
constexpr std::size_t BULK_BYTES = 64u << 20;
constexpr std::size_t SMALLEST = 16u << 10;
constexpr std::size_t LARGEST = 2u << 20;
constexpr std::size_t VALIDATE_BYTES = 64u << 20;
constexpr int CURL_PARALLEL = 5;

std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint64_t seed) {
    std::vector<std::uint8_t> bytes(size);
    std::mt19937_64 random(seed);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(random());
    return bytes;
}

fs::path TemporaryFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// Sizes spread evenly on a log scale between the smallest and the largest, then scaled so that
// they add up to the total.
std::vector<std::size_t> BundleSizes() {
    std::vector<double> raw(BULK_BUNDLES);
    for (std::size_t i = 0; i < BULK_BUNDLES; ++i) {
        const double t = static_cast<double>((i * 7919) % BULK_BUNDLES) / (BULK_BUNDLES - 1);
        raw[i] = std::exp(std::log(static_cast<double>(SMALLEST)) +
                          t * std::log(static_cast<double>(LARGEST) / SMALLEST));
    }
    std::vector<std::size_t> sizes(BULK_BUNDLES);
    double scale = 1.0;
    for (int pass = 0; pass < 20; ++pass) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < BULK_BUNDLES; ++i) {
            sizes[i] = std::clamp(static_cast<std::size_t>(raw[i] * scale), SMALLEST, LARGEST);
            total += sizes[i];
        }
        scale *= static_cast<double>(BULK_BYTES) / static_cast<double>(total);
    }
    return sizes;
}

// One resource version whose initial catalogue holds 300 bundles, half scrambled asset bundles
// and half raw files, served by the dev server in its own process.
struct BulkContent {
    fs::path root = TemporaryFolder("assets-bench");
    Tools::ContentReport report;
    Tools::DevServerProcess server;
    std::vector<std::string> urls;
    std::size_t bytes = 0;
    int run = 0;

    BulkContent() {
        Tools::ContentOptions options;
        options.scrambleKey = BuildConfig::BUNDLE_SCRAMBLE_KEY;
        options.scrambleLength = BuildConfig::BUNDLE_SCRAMBLE_LENGTH;
        Tools::ContentBuilder builder(options);
        auto& set = builder.AddResourceVersion("1");
        const auto sizes = BundleSizes();
        for (std::size_t i = 0; i < BULK_BUNDLES; ++i) {
            auto payload = RandomBytes(sizes[i], i);
            if (i % 2 == 0) {
                set.AddAssetBundle("initial/bench/b" + std::to_string(i), "initial")
                    .AddBytes("payload", std::move(payload));
            } else {
                set.AddRawBundle("raw/bench/r" + std::to_string(i), "initial", std::move(payload));
            }
        }
        auto built = builder.Build((root / "content").string());
        if (!built.Ok()) std::abort();
        report = std::move(built).Value();
        if (!server.Start(DEVSERVER_EXECUTABLE, (root / "content").string(), {"--quiet"}).Ok()) std::abort();
        for (const auto& bundle : report.bundles) {
            if (bundle.catalogue != "initial" || bundle.name == "root") continue;
            urls.push_back(server.BaseUrl() + "/" + bundle.path);
            bytes += bundle.size;
        }
    }
    ~BulkContent() {
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A data root of its own for every run: no cache and no save data from the last one.
    void FreshDataRoot() {
        std::error_code ec;
        fs::remove_all(root / ("data" + std::to_string(run)), ec);
        ++run;
        Engine::Application::SetDataRoot((root / ("data" + std::to_string(run))).string());
    }
};

BulkContent& Content() {
    static BulkContent content;
    return content;
}

// Frames at 60 fps, each waiting on the sockets for the rest of its time, until `done`. A
// frame's work is timed from its first input hook to its render hook, so the socket wait and
// the frame pacing are left out.
struct FrameFigures {
    int frames = 0;
    double longestWorkMs = 0.0;
    double longestWorkCpuMs = 0.0;
    // From one frame's start to the next: callbacks run in the idle time (completions) make a
    // frame late even when its own work is short.
    double longestPeriodMs = 0.0;
    // How far the idle wait ran past the frame's deadline.
    double longestIdleOverrunMs = 0.0;

    void Worst(const FrameFigures& other) {
        frames = std::max(frames, other.frames);
        longestPeriodMs = std::max(longestPeriodMs, other.longestPeriodMs);
        longestIdleOverrunMs = std::max(longestIdleOverrunMs, other.longestIdleOverrunMs);
        longestWorkMs = std::max(longestWorkMs, other.longestWorkMs);
        longestWorkCpuMs = std::max(longestWorkCpuMs, other.longestWorkCpuMs);
    }
};

template <class Done>
FrameFigures RunFrames(Done&& done) {
    auto& web = Engine::WebRequestManager::Instance();
    FrameFigures figures;
    auto workStart = Clock::now();
    double workCpuStart = ThreadCpuMs();
    // As the client sets it at start-up.
    web.SetCompleteInIdle(true);
    Engine::Application::SetNetworkIdleWait([&](Clock::time_point deadline) {
        web.IdleUntil(deadline);
        figures.longestIdleOverrunMs = std::max(figures.longestIdleOverrunMs, Ms(Clock::now() - deadline));
    });
    const int begin = Engine::Application::AddFrameHook(
        Engine::FramePhase::Input,
        [&] {
            const auto now = Clock::now();
            if (figures.frames > 0)
                figures.longestPeriodMs = std::max(figures.longestPeriodMs, Ms(now - workStart));
            workStart = now;
            workCpuStart = ThreadCpuMs();
        },
        std::numeric_limits<int>::min());
    const int end = Engine::Application::AddFrameHook(Engine::FramePhase::Render, [&] {
        ++figures.frames;
        figures.longestWorkMs = std::max(figures.longestWorkMs, Ms(Clock::now() - workStart));
        figures.longestWorkCpuMs = std::max(figures.longestWorkCpuMs, ThreadCpuMs() - workCpuStart);
        if (done()) Engine::Application::Quit();
    });
    Engine::Application::SetHeadless(false);
    Engine::Application::SetTargetFrameRate(60);
    Engine::Application::Run(1000000);
    Engine::Application::RemoveFrameHook(begin);
    Engine::Application::RemoveFrameHook(end);
    Engine::Application::SetHeadless(true);
    Engine::Application::SetNetworkIdleWait(nullptr);
    return figures;
}

void SetFrameCounters(benchmark::State& state, const FrameFigures& worst) {
    state.counters["frames"] = worst.frames;
    state.counters["longest frame ms"] = worst.longestWorkMs;
    state.counters["longest frame cpu ms"] = worst.longestWorkCpuMs;
    state.counters["longest frame period ms"] = worst.longestPeriodMs;
    state.counters["longest idle overrun ms"] = worst.longestIdleOverrunMs;
}

// The first-start bulk download of the whole initial catalogue, catalogue step included, from
// a fresh data root. False when it did not finish.
bool RunBulkDownload(BulkContent& content, double& ms, FrameFigures& figures) {
    content.FreshDataRoot();
    DownloadManager::Reset();
    DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    auto& facade = DownloadAssetManager::Instance();
    facade.Initialize(DownloadAssetManager::DownloadLocation::Remote);
    facade.SettingConnectParam(content.server.BaseUrl() + "/assets", "1");
    facade.set_timeout(30.0f);
    bool finished = false;
    const auto start = Clock::now();
    // Timed to the front's callback: the download is done there; the frame loop's own ending
    // (up to two more frames) is not the client's transfer time.
    AppliDownloadAssetManager::Instance().ExecuteAll([&] {
        finished = true;
        ms = Ms(Clock::now() - start);
    });
    figures = RunFrames([&] { return finished; });
    auto& front = AppliDownloadAssetManager::Instance();
    // The front counts the bundles in its total and the catalogue step on top of them in what
    // is done: a finished download is every bundle and that one step.
    const bool complete = finished && front.totalAsset() == static_cast<int>(content.urls.size()) &&
                          front.downloadAsset() == front.totalAsset() + 1;
    DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    DownloadManager::Reset();
    return complete;
}

// Anchor: the command-line tool fetching the same bundle files to disk, five at a time. False
// when it could not run or failed.
bool RunCurl(BulkContent& content, double& ms) {
    const fs::path out = content.root / "curl";
    std::error_code ec;
    fs::remove_all(out, ec);
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < content.urls.size(); ++i)
        outputs.push_back((out / std::to_string(i)).string());
    ms = Bench::TimeProcess(Bench::CurlCommand(content.urls, outputs, CURL_PARALLEL), true);
    fs::remove_all(out, ec);
    return ms >= 0;
}

void BM_BulkDownload_ExecuteAll_60fps(benchmark::State& state) {
    auto& content = Content();
    FrameFigures worst;
    for (auto _ : state) {
        double ms = 0.0;
        FrameFigures figures;
        if (!RunBulkDownload(content, ms, figures)) {
            state.SkipWithError("the bulk download did not finish");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        worst.Worst(figures);
        state.counters["bundles"] = static_cast<double>(content.urls.size());
    }
    SetFrameCounters(state, worst);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.bytes));
}
BENCHMARK(BM_BulkDownload_ExecuteAll_60fps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BulkDownload_CurlParallel5(benchmark::State& state) {
    auto& content = Content();
    for (auto _ : state) {
        double ms = 0.0;
        if (!RunCurl(content, ms)) {
            state.SkipWithError("curl failed");
            break;
        }
        state.SetIterationTime(ms / 1e3);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(content.bytes));
}
BENCHMARK(BM_BulkDownload_CurlParallel5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The goal's figure: the client and the anchor in turn within one run, the order swapped at
// every repetition so that neither always runs right after the other, and both reported by their
// medians (the machine is shared: a slow moment then moves one repetition, not the figure).
void BM_BulkDownload_ClientVsCurl_Interleaved(benchmark::State& state) {
    auto& content = Content();
    std::vector<double> client;
    std::vector<double> curl;
    std::vector<double> pairs;
    FrameFigures worst;
    for (auto _ : state) {
        double clientMs = 0.0;
        double curlMs = 0.0;
        FrameFigures figures;
        const bool curlFirst = client.size() % 2 == 0;
        bool ok = !curlFirst || RunCurl(content, curlMs);
        ok = ok && RunBulkDownload(content, clientMs, figures);
        ok = ok && (curlFirst || RunCurl(content, curlMs));
        if (!ok) {
            state.SkipWithError("a bulk download did not finish");
            break;
        }
        state.SetIterationTime(clientMs / 1e3);
        client.push_back(clientMs);
        curl.push_back(curlMs);
        pairs.push_back(curlMs / clientMs);
        worst.Worst(figures);
    }
    if (client.empty()) return;
    SetFrameCounters(state, worst);
    state.counters["client median ms"] = Median(client);
    state.counters["curl median ms"] = Median(curl);
    state.counters["curl/client of medians"] = Median(curl) / Median(client);
    state.counters["curl/client median of pairs"] = Median(pairs);
    state.counters["curl/client worst pair"] = *std::min_element(pairs.begin(), pairs.end());
}
BENCHMARK(BM_BulkDownload_ClientVsCurl_Interleaved)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// Anchor for the frame figures: the same frames with nothing to do.
void BM_EmptyFrames_60fps(benchmark::State& state) {
    FrameFigures worst;
    for (auto _ : state) {
        int left = 60;
        worst.Worst(RunFrames([&] { return --left <= 0; }));
    }
    SetFrameCounters(state, worst);
}
BENCHMARK(BM_EmptyFrames_60fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A stored 64 MiB bundle and its catalogue row.
struct ValidateInput {
    fs::path folder = TemporaryFolder("validate-bench");
    std::string path = (folder / "bundle").string();
    DTOAssetBundle row;
    ValidateInput() {
        auto bytes = RandomBytes(VALIDATE_BYTES, 7);
        if (!Zelvin::Storage::LocalFile::Save(path, Zelvin::ByteSpan(bytes)).Ok()) std::abort();
        row.name = "initial/bench/large";
        std::vector<std::uint8_t> named(row.name.begin(), row.name.end());
        named.insert(named.end(), bytes.begin(), bytes.end());
        row.hash = Zelvin::Util::CryptoUtil::Sha256(named);
        row.bundleType = "assetBundle";
    }
    ~ValidateInput() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

ValidateInput& Validate() {
    static ValidateInput input;
    return input;
}

void BM_ValidateBundle_64MiB(benchmark::State& state) {
    auto& input = Validate();
    for (auto _ : state) {
        if (!DownloadAssetFileUtil::ValidateBundle(input.row, input.path)) {
            state.SkipWithError("the bundle was not accepted");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(VALIDATE_BYTES));
}
BENCHMARK(BM_ValidateBundle_64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Anchor: the command-line digest of the same file.
void BM_ValidateBundle_OpensslCommand_64MiB(benchmark::State& state) {
    const std::string command = "openssl dgst -sha256 '" + Validate().path + "' > /dev/null";
    for (auto _ : state) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("openssl dgst failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(VALIDATE_BYTES));
}
BENCHMARK(BM_ValidateBundle_OpensslCommand_64MiB)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
