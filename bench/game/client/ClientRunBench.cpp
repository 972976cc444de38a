// The real client program, as a player starts it and as the walks play it: wall time per run,
// the heaviest frame of each walk beside an empty frame, and the cold start to the title beside
// a one-frame run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "HeadlessApp.h"
#include "Render/RenderSystem.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"

// Passed on to posix_spawn so that a child runs with the environment of the benchmark.
extern char** environ;

namespace {

struct Run {
    // Stays -1 when the program couldn't be started or didn't exit by itself, so callers need only
    // compare with 0.
    int status = -1;
    double seconds = 0.0;
    long peakKiB = 0;
};

// Runs a program to its end: status, wall time and the child's peak resident memory.
Run Spawn(std::vector<std::string> args) {
    // posix_spawn wants a null-terminated array of writable strings. The pointers lead into
    // `args`, taken by value, which lives until the child has ended.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // This call doesn't search PATH, so the first argument has to be a path to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and gives its resource usage in one call; on Linux ru_maxrss is in
    // KiB.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // An exit code of 3 gives 3; death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

// "heaviest frame 12.34 ms" from a walk's client log; 0 when absent.
double HeaviestFrameMs(const std::string& log) {
    std::ifstream in(log);
    const std::regex pattern("heaviest frame ([0-9.]+) ms");
    std::string line;
    double ms = 0.0;
    std::smatch match;
    // Every line is searched and the last match wins.
    while (std::getline(in, line))
        if (std::regex_search(line, match, pattern)) ms = std::stod(match[1].str());
    return ms;
}

const std::string OUT = std::string(BENCH_OUT);

// Runs one scripted walk per iteration. The name selects the script and the output folder alike:
// "no-server" plays no-server.play and leaves its log in the no-server folder. The extra arguments
// go behind the fixed ones.
void Walk(benchmark::State& state, const char* name, std::vector<std::string> serverArgs) {
    const std::string out = OUT + "/" + name;
    double heaviest = 0.0;
    for (auto _ : state) {
        std::vector<std::string> args{WALK_DRIVER,
                                      CLIENT_BINARY,
                                      DEVSERVER_BINARY,
                                      BUILT_CONTENT,
                                      MASTER_ROOT,
                                      DEV_API_PRIVATE_KEY,
                                      std::string(WALKS) + "/" + name + ".play",
                                      out};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        const Run run = Spawn(args);
        if (run.status != 0) {
            state.SkipWithError((std::string(name) + " failed; see " + out).c_str());
            return;
        }
        // The time was taken inside Spawn, so reading the log below isn't part of it.
        state.SetIterationTime(run.seconds);
        // Keeps the worst frame of all iterations, not that of the last one.
        heaviest = std::max(heaviest, HeaviestFrameMs(out + "/client.log"));
    }
    state.counters["heaviest_frame_ms"] = heaviest;
}

void BM_WalkNewPlayer(benchmark::State& state) {
    Walk(state, "new-player", {});
}
void BM_WalkReturningPlayer(benchmark::State& state) {
    Walk(state, "returning-player", {"--player", "tutorialDone"});
}
void BM_WalkNoServer(benchmark::State& state) {
    Walk(state, "no-server", {"--no-server"});
}
void BM_WalkServerStopped(benchmark::State& state) {
    // The arguments equal those of the returning player; the difference lies in the script chosen
    // by the name.
    Walk(state, "server-stopped", {"--player", "tutorialDone"});
}
void BM_WalkMaintenance(benchmark::State& state) {
    // Differs from the session-expiry walk in the script and in the number and message injected
    // for the same call, present/find.
    Walk(state, "maintenance",
         {"--player", "tutorialDone", "--inject", "present/find=9003,1,ただいまメンテナンス中です"});
}
void BM_WalkSessionExpiry(benchmark::State& state) {
    Walk(state, "session-expiry",
         {"--player", "tutorialDone", "--inject", "present/find=102200,1,セッションの有効期限が切れました"});
}

// The anchor of the frames above: one headless frame of an empty scene, drawn as the walks draw.
void BM_EmptyFrame(benchmark::State& state) {
    // Declared first, so it is destroyed last, after the application has shut down.
    TestSupport::TempDir root;
    Engine::Application::Shutdown();
    Engine::Application::SetHeadless(true);
    Engine::Application::SetDataRoot(root.String());
    Engine::RenderOptions options;
    options.width = 1136;
    options.height = 640;
    if (!Engine::RenderSystem::Attach(options).Ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state)
        Engine::Application::Step();
    Engine::RenderSystem::Detach();
    Engine::Application::Shutdown();
}

// From exec to the title's first frame that shows its start text, and the process's peak memory.
void ColdStart(benchmark::State& state, bool toTitle) {
    // Server and API are started once, before the loop, so their start is in no measured time.
    // `api` refers to `server` and has to be declared after it.
    Tools::DevServer server(Tools::DevServer::Options{false});
    if (!server.Start(BUILT_CONTENT).Ok()) {
        state.SkipWithError("no dev server");
        return;
    }
    Tools::GameApi api{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    if (!api.Install().Ok()) {
        state.SkipWithError("no game API");
        return;
    }
    const std::string out = OUT + (toTitle ? "/cold-start" : "/one-frame");
    std::filesystem::create_directories(out);
    const std::string script = out + "/title.play";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before a client reads it.
    std::ofstream(script) << "expect text \"タップしてスタート\"\n";
    long peak = 0;
    for (auto _ : state) {
        // Without this the second run would find the data of the first and no longer be a cold
        // start. Only the data folder goes; the script beside it stays.
        std::filesystem::remove_all(out + "/data");
        std::vector<std::string> args{
            CLIENT_BINARY,    "--headless",     "--data-root", out + "/data",
            "--content-host", server.BaseUrl(), "--package",   std::string(BUILT_CONTENT) + "/package"};
        // Both variants share all arguments above, so the one-frame run shows how much of the
        // title's time is plain process start.
        if (toTitle) {
            args.insert(args.end(), {"--play", script, "--screenshot-dir", out + "/shots"});
        } else {
            args.insert(args.end(), {"--frames", "1"});
        }
        const Run run = Spawn(args);
        if (run.status != 0) {
            state.SkipWithError("the client failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKiB);
    }
    // KiB to MiB: 204800 becomes 200. The value is the largest peak of all iterations.
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    server.Stop();
}

void BM_ColdStartToTitle(benchmark::State& state) {
    ColdStart(state, true);
}
void BM_OneFrameRun(benchmark::State& state) {
    ColdStart(state, false);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
// Manual time is needed because the work is done in child processes. The fixed count keeps a long
// walk from being repeated until the library's minimum time is reached.
BENCHMARK(BM_WalkNewPlayer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkReturningPlayer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkNoServer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkServerStopped)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkMaintenance)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSessionExpiry)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneFrameRun)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
