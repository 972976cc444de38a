#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"
#include "devserver/DevServerProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t LARGE = 64u << 20;
constexpr std::size_t PARALLEL_SIZE = 8u << 20;
constexpr int PARALLEL = 5;
constexpr auto FRAME = std::chrono::microseconds(16667);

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
};

Loopback& Server() {
    static Loopback loopback;
    return loopback;
}

// Each download writes new files, as the bundle cache does; dropping the old ones is not timed.
void RemoveOutputs(benchmark::State& state, const Loopback& loopback) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(loopback.root / "out", ec);
    state.ResumeTiming();
}

enum class Idle {
    Sleep,        // pump once per frame, then sleep to the next 1/60 s tick
    WaitSockets,  // pump, then spend the rest of the frame in curl's poll, pumping when ready
};

struct FrameStats {
    int frames = 0;
    double longestPumpMs = 0.0;
};

// Runs frames until every request is done.
FrameStats RunFrames(std::vector<Engine::WebRequest>& requests, Idle idle) {
    auto& manager = Engine::WebRequestManager::Instance();
    FrameStats stats;
    auto pump = [&] {
        auto start = Clock::now();
        manager.Pump();
        stats.longestPumpMs = std::max(
            stats.longestPumpMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    auto deadline = Clock::now();
    auto allDone = [&] {
        for (const auto& r : requests) {
            if (!r.IsDone()) return false;
        }
        return true;
    };
    while (true) {
        pump();
        ++stats.frames;
        if (allDone()) return stats;
        deadline += FRAME;
        if (idle == Idle::Sleep) {
            std::this_thread::sleep_until(deadline);
            continue;
        }
        for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            manager.Wait(static_cast<int>(std::max<long long>(left, 1)));
            pump();
            if (allDone()) return stats;
        }
    }
}

void WebRequestDownload(benchmark::State& state, Idle idle, int count, std::size_t size, const char* prefix,
                        bool toFile) {
    auto& loopback = Server();
    FrameStats stats;
    double longestPumpMs = 0.0;
    for (auto _ : state) {
        std::vector<Engine::WebRequest> requests;
        for (int i = 0; i < count; ++i) {
            std::string name =
                count == 1 ? std::string(prefix) : std::string(prefix) + std::to_string(i) + ".bin";
            requests.emplace_back(loopback.Url(name));
            if (toFile)
                requests.back().SetDownloadFile(
                    (loopback.root / "out" / ("copy" + std::to_string(i))).string());
            if (!requests.back().Send().Ok()) state.SkipWithError("send failed");
        }
        stats = RunFrames(requests, idle);
        longestPumpMs = std::max(longestPumpMs, stats.longestPumpMs);
        RemoveOutputs(state, loopback);
        for (const auto& r : requests) {
            if (r.IsNetworkError() || r.DownloadedBytes() != size) state.SkipWithError("transfer failed");
        }
    }
    state.counters["MiB/s"] = benchmark::Counter(
        static_cast<double>(size) * count * state.iterations() / (1 << 20), benchmark::Counter::kIsRate);
    state.counters["frames"] = stats.frames;
    state.counters["longest pump ms"] = longestPumpMs;
}

void CurlProcesses(benchmark::State& state, int count, const char* prefix, std::size_t size,
                   bool toFile = false) {
    auto& loopback = Server();
    for (auto _ : state) {
        std::vector<pid_t> pids;
        for (int i = 0; i < count; ++i) {
            std::string url = count == 1 ? loopback.Url(prefix)
                                         : loopback.Url(std::string(prefix) + std::to_string(i) + ".bin");
            std::string target = toFile ? (loopback.root / "out" / ("curl" + std::to_string(i))).string()
                                        : std::string("/dev/null");
            std::vector<std::string> args = {"curl", "-s", "-f", "--create-dirs", "-o", target, url};
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid;
            if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0)
                state.SkipWithError("cannot run curl");
            pids.push_back(pid);
        }
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("curl failed");
        }
    }
    state.counters["MiB/s"] = benchmark::Counter(
        static_cast<double>(size) * count * state.iterations() / (1 << 20), benchmark::Counter::kIsRate);
}

void BM_Large_WebRequest_60fps_SleepBetweenFrames(benchmark::State& state) {
    WebRequestDownload(state, Idle::Sleep, 1, LARGE, "large.bin", false);
}
void BM_Large_WebRequest_60fps_WaitOnSockets(benchmark::State& state) {
    WebRequestDownload(state, Idle::WaitSockets, 1, LARGE, "large.bin", false);
}
void BM_Large_WebRequest_60fps_WaitOnSockets_ToFile(benchmark::State& state) {
    WebRequestDownload(state, Idle::WaitSockets, 1, LARGE, "large.bin", true);
}
void BM_Large_CurlCommand(benchmark::State& state) {
    CurlProcesses(state, 1, "large.bin", LARGE);
}
void BM_Large_CurlCommand_ToFile(benchmark::State& state) {
    CurlProcesses(state, 1, "large.bin", LARGE, true);
}
void BM_Parallel5_WebRequest_60fps_SleepBetweenFrames(benchmark::State& state) {
    WebRequestDownload(state, Idle::Sleep, PARALLEL, PARALLEL_SIZE, "part", false);
}
void BM_Parallel5_WebRequest_60fps_WaitOnSockets(benchmark::State& state) {
    WebRequestDownload(state, Idle::WaitSockets, PARALLEL, PARALLEL_SIZE, "part", false);
}
void BM_Parallel5_CurlCommands(benchmark::State& state) {
    CurlProcesses(state, PARALLEL, "part", PARALLEL_SIZE);
}
void BM_Parallel5_CurlCommands_ToFile(benchmark::State& state) {
    CurlProcesses(state, PARALLEL, "part", PARALLEL_SIZE, true);
}
void BM_Parallel5_WebRequest_60fps_WaitOnSockets_ToFile(benchmark::State& state) {
    WebRequestDownload(state, Idle::WaitSockets, PARALLEL, PARALLEL_SIZE, "part", true);
}

// Interleaved so that both sides of each comparison share the machine's state.
BENCHMARK(BM_Large_CurlCommand)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Large_WebRequest_60fps_WaitOnSockets)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Large_CurlCommand_ToFile)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Large_WebRequest_60fps_WaitOnSockets_ToFile)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Large_WebRequest_60fps_SleepBetweenFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Parallel5_CurlCommands)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Parallel5_WebRequest_60fps_WaitOnSockets)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Parallel5_CurlCommands_ToFile)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Parallel5_WebRequest_60fps_WaitOnSockets_ToFile)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_Parallel5_WebRequest_60fps_SleepBetweenFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
