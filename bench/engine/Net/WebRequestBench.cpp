#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchTime.h"
#include "Core/Application.h"
#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"
#include "Process.h"
#include "devserver/DevServerProcess.h"

namespace {

namespace fs = std::filesystem;
using Bench::Clock;
using Bench::Median;
using Bench::Ms;
using Bench::ThreadCpuMs;

constexpr std::size_t LARGE = 64u << 20;
constexpr std::size_t PARALLEL_SIZE = 8u << 20;
constexpr int PARALLEL = 5;

// One server and its files for the whole run; every benchmark reads the same files. The server
// runs as its own process, as it does for the client, so its threads do not share this address
// space (page-table work for fresh body memory would otherwise reach them too).
struct Loopback {
    fs::path root;
    Tools::DevServerProcess server;

    Loopback() {
        // Created first so that it is destroyed after this object at exit.
        Engine::WebRequestManager::Instance();
        char pattern[] = "/tmp/net-bench-XXXXXX";
        root = mkdtemp(pattern);
        WriteFile(root / "large.bin", LARGE);
        for (int i = 0; i < PARALLEL; ++i)
            WriteFile(root / ("part" + std::to_string(i) + ".bin"), PARALLEL_SIZE);
        fs::create_directories(root / "App/Client/1.0.0");
        fs::copy_file(SETTINGS_SOURCE, root / "App/Client/1.0.0/setting.json");
        if (!server.Start(DEVSERVER_EXECUTABLE, root.string()).Ok()) std::abort();
    }
    ~Loopback() {
        Engine::WebRequestManager::Reset();
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static void WriteFile(const fs::path& path, std::size_t size) {
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 131 + 7);
        std::ofstream out(path, std::ios::binary);
        for (std::size_t written = 0; written < size; written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    std::string Url(const std::string& name) const { return server.BaseUrl() + "/" + name; }
    fs::path Output(const std::string& name) const { return root / "out" / name; }
};

Loopback& Server() {
    static Loopback loopback;
    return loopback;
}

// Each download writes new files, as the bundle cache does; the old ones are dropped before the
// timed part, for both sides.
void RemoveOutputs(const Loopback& loopback) {
    std::error_code ec;
    fs::remove_all(loopback.root / "out", ec);
}

struct Download {
    std::vector<std::string> names;
    std::size_t size = 0;
    bool toFile = false;
};

Download Large(bool toFile = false) {
    return {{"large.bin"}, LARGE, toFile};
}

Download Parallel(bool toFile = false) {
    Download d{{}, PARALLEL_SIZE, toFile};
    for (int i = 0; i < PARALLEL; ++i)
        d.names.push_back("part" + std::to_string(i) + ".bin");
    return d;
}

Download Settings() {
    return {{"App/Client/1.0.0/setting.json"}, 0, false};
}

std::vector<Engine::WebRequest> SendAll(benchmark::State& state, const Loopback& loopback,
                                        const Download& d) {
    std::vector<Engine::WebRequest> requests;
    for (std::size_t i = 0; i < d.names.size(); ++i) {
        requests.emplace_back(loopback.Url(d.names[i]));
        if (d.toFile) requests.back().SetDownloadFile(loopback.Output("copy" + std::to_string(i)).string());
        // The large body is past the default limit of a body kept in memory.
        if (d.size > 0) requests.back().SetMaxBodyBytes(d.size);
        if (!requests.back().Send().Ok()) state.SkipWithError("send failed");
    }
    return requests;
}

void Check(benchmark::State& state, const std::vector<Engine::WebRequest>& requests, const Download& d) {
    for (const auto& r : requests) {
        if (!r.IsDone() || r.IsNetworkError() || r.ResponseCode() != 200 ||
            (d.size && r.DownloadedBytes() != d.size))
            state.SkipWithError("transfer failed");
    }
}

bool AllReceived(const std::vector<Engine::WebRequest>& requests, const Download& d) {
    for (const auto& r : requests) {
        if (d.size ? r.DownloadedBytes() < d.size : !r.IsDone()) return false;
    }
    return true;
}

void SetRate(benchmark::State& state, const Download& d) {
    if (d.size == 0) return;
    state.counters["MiB/s"] =
        benchmark::Counter(static_cast<double>(d.size) * static_cast<double>(d.names.size()) *
                               static_cast<double>(state.iterations()) / (1 << 20),
                           benchmark::Counter::kIsRate);
}

// The engine's own real-time loop at 60 fps: one pump per frame at its network step, the rest of
// each frame in the idle wait. Timed from Send to the last byte received; the frames until the
// completion, the longest pump and the longest time the idle wait kept a frame past its end are
// reported beside it.
void PacedDownload(benchmark::State& state, const Download& d) {
    auto& loopback = Server();
    auto& manager = Engine::WebRequestManager::Instance();
    double longestPumpMs = 0.0;
    double longestPumpCpuMs = 0.0;
    double longestOverrunMs = 0.0;
    double framesToDone = 0.0;
    double framesAfterLastByte = 0.0;
    for (auto _ : state) {
        RemoveOutputs(loopback);
        const auto start = Clock::now();
        auto requests = SendAll(state, loopback, d);
        std::optional<Clock::time_point> lastByte;
        int frame = 0;
        int lastByteFrame = 0;
        auto noteLastByte = [&] {
            if (!lastByte && AllReceived(requests, d)) {
                lastByte = Clock::now();
                lastByteFrame = frame;
            }
        };
        Engine::Application::SetNetworkPump([&] {
            const auto begin = Clock::now();
            const double cpu = ThreadCpuMs();
            manager.Pump();
            longestPumpCpuMs = std::max(longestPumpCpuMs, ThreadCpuMs() - cpu);
            longestPumpMs = std::max(longestPumpMs, Ms(Clock::now() - begin));
            noteLastByte();
        });
        Engine::Application::SetNetworkIdleWait([&](Clock::time_point deadline) {
            manager.IdleUntil(deadline);
            longestOverrunMs = std::max(longestOverrunMs, Ms(Clock::now() - deadline));
            noteLastByte();
        });
        const int hook = Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, [&] {
            ++frame;
            if (std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r.IsDone(); }))
                Engine::Application::Quit();
        });
        Engine::Application::SetHeadless(false);
        Engine::Application::SetTargetFrameRate(60);
        Engine::Application::Run(100000);
        Engine::Application::RemoveFrameHook(hook);
        Check(state, requests, d);
        if (!lastByte) lastByte = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(*lastByte - start).count());
        framesToDone = frame;
        framesAfterLastByte = std::max(framesAfterLastByte, static_cast<double>(frame - lastByteFrame));
    }
    Engine::Application::SetHeadless(true);
    Engine::Application::SetNetworkPump([] { Engine::WebRequestManager::Instance().Pump(); });
    Engine::Application::SetNetworkIdleWait(nullptr);
    SetRate(state, d);
    state.counters["frames"] = framesToDone;
    state.counters["frames after last byte"] = framesAfterLastByte;
    state.counters["longest pump ms"] = longestPumpMs;
    state.counters["longest pump cpu ms"] = longestPumpCpuMs;
    state.counters["longest overrun ms"] = longestOverrunMs;
}

// No frames: pump, wait on the sockets, pump again, as fast as the data comes.
void TightDownload(benchmark::State& state, const Download& d) {
    auto& loopback = Server();
    auto& manager = Engine::WebRequestManager::Instance();
    double longestPumpMs = 0.0;
    for (auto _ : state) {
        RemoveOutputs(loopback);
        const auto start = Clock::now();
        auto requests = SendAll(state, loopback, d);
        while (!std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r.IsDone(); })) {
            const auto begin = Clock::now();
            manager.Pump();
            longestPumpMs = std::max(longestPumpMs, Ms(Clock::now() - begin));
            manager.Wait(1);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        Check(state, requests, d);
    }
    SetRate(state, d);
    state.counters["longest pump ms"] = longestPumpMs;
}

// The command-line tool on the same URLs: several at once with --parallel in one process.
void CurlCommand(benchmark::State& state, const Download& d) {
    auto& loopback = Server();
    std::vector<std::string> urls;
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < d.names.size(); ++i) {
        urls.push_back(loopback.Url(d.names[i]));
        outputs.push_back(d.toFile ? loopback.Output("curl" + std::to_string(i)).string() : "/dev/null");
    }
    const auto command = Bench::CurlCommand(urls, outputs, static_cast<int>(d.names.size()));
    for (auto _ : state) {
        RemoveOutputs(loopback);
        const double ms = Bench::TimeProcess(command);
        if (ms < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        state.SetIterationTime(ms / 1e3);
    }
    SetRate(state, d);
}

void BM_Large_CurlCommand(benchmark::State& state) {
    CurlCommand(state, Large());
}
void BM_Large_WebRequest_TightLoop(benchmark::State& state) {
    TightDownload(state, Large());
}
void BM_Large_WebRequest_Paced60fps(benchmark::State& state) {
    PacedDownload(state, Large());
}
void BM_Large_CurlCommand_ToFile(benchmark::State& state) {
    CurlCommand(state, Large(true));
}
void BM_Large_WebRequest_Paced60fps_ToFile(benchmark::State& state) {
    PacedDownload(state, Large(true));
}
void BM_Parallel5_CurlCommand(benchmark::State& state) {
    CurlCommand(state, Parallel());
}
void BM_Parallel5_WebRequest_TightLoop(benchmark::State& state) {
    TightDownload(state, Parallel());
}
void BM_Parallel5_WebRequest_Paced60fps(benchmark::State& state) {
    PacedDownload(state, Parallel());
}
void BM_Parallel5_CurlCommand_ToFile(benchmark::State& state) {
    CurlCommand(state, Parallel(true));
}
void BM_Parallel5_WebRequest_Paced60fps_ToFile(benchmark::State& state) {
    PacedDownload(state, Parallel(true));
}
void BM_SettingsFile_CurlCommand(benchmark::State& state) {
    CurlCommand(state, Settings());
}
void BM_SettingsFile_WebRequest_Paced60fps(benchmark::State& state) {
    PacedDownload(state, Settings());
}

// The goal's figure: one 64 MiB file to disk, a whole program each (start-up, transfer, exit),
// the engine's web request in a small program of its own against `curl -o`, in turn within one
// run, the order swapped at every repetition; medians of each and of the pairs.
void BM_Large_WholeProcess_WebRequestVsCurl_Interleaved(benchmark::State& state) {
    auto& loopback = Server();
    std::vector<double> client;
    std::vector<double> curl;
    std::vector<double> pairs;
    for (auto _ : state) {
        RemoveOutputs(loopback);
        fs::create_directories(loopback.root / "out");
        const std::string url = loopback.Url("large.bin");
        const bool curlFirst = client.size() % 2 == 0;
        auto runCurl = [&] {
            return Bench::TimeProcess(Bench::CurlCommand({url}, {loopback.Output("curl.bin").string()}, 1));
        };
        auto runClient = [&] {
            return Bench::TimeProcess({FETCH_EXECUTABLE, url, loopback.Output("client.bin").string()});
        };
        double curlMs = curlFirst ? runCurl() : 0.0;
        const double clientMs = runClient();
        if (!curlFirst) curlMs = runCurl();
        if (clientMs < 0 || curlMs < 0 || fs::file_size(loopback.Output("client.bin")) != LARGE) {
            state.SkipWithError("a whole-process download failed");
            break;
        }
        state.SetIterationTime(clientMs / 1e3);
        client.push_back(clientMs);
        curl.push_back(curlMs);
        pairs.push_back(curlMs / clientMs);
    }
    if (client.empty()) return;
    state.counters["client median ms"] = Median(client);
    state.counters["curl median ms"] = Median(curl);
    state.counters["curl/client median of pairs"] = Median(pairs);
}
BENCHMARK(BM_Large_WholeProcess_WebRequestVsCurl_Interleaved)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// Run with --benchmark_repetitions and --benchmark_enable_random_interleaving so that both sides
// of each comparison alternate on the shared machine; compare medians.
BENCHMARK(BM_Large_CurlCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Large_WebRequest_TightLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Large_WebRequest_Paced60fps)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Large_CurlCommand_ToFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Large_WebRequest_Paced60fps_ToFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_Parallel5_CurlCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Parallel5_WebRequest_TightLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Parallel5_WebRequest_Paced60fps)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Parallel5_CurlCommand_ToFile)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Parallel5_WebRequest_Paced60fps_ToFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_SettingsFile_CurlCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SettingsFile_WebRequest_Paced60fps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
