#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "BenchTime.h"
#include "Net/WebRequestManager.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "ui/WidgetTemplates.h"

namespace PagesBench {

inline constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

// Gives `into` the built content's package as links to every built file, so a benchmark can write
// a few tables anew (remove the link, write the file) and leave the build untouched.
inline bool LinkBuiltPackage(const std::filesystem::path& built, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(built / "package", error)) {
        const fs::path to = into / "package" / entry.path().lexically_relative(built / "package");
        if (entry.is_directory())
            fs::create_directories(to, error);
        else
            fs::create_symlink(entry.path(), to, error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", to.c_str(), error.message().c_str());
            return false;
        }
    }
    return !error;
}

// A page test's fixture driven from a benchmark: set up at Open, torn down at Close, each frame
// stepped as the tests step theirs (a short wait for loopback answers).
template <class Fixture>
class Road : public Fixture {
public:
    using Fixture::Step;
    void TestBody() override {}
    void Open() {
        this->SetUp();
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void Close() {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        this->TearDown();
    }
    void Frame() {
        Step();
        auto& manager = Engine::WebRequestManager::Instance();
        if (manager.ActiveCount() > 0) manager.Wait(2);
    }
};

// A road opened for one benchmark case and closed when the case ends.
template <class R>
struct OpenRoad {
    OpenRoad() : road(std::make_unique<R>()) { road->Open(); }
    ~OpenRoad() { road->Close(); }
    OpenRoad(const OpenRoad&) = delete;
    OpenRoad& operator=(const OpenRoad&) = delete;
    R& operator*() const { return *road; }
    R* operator->() const { return road.get(); }
    std::unique_ptr<R> road;
};

// The road the cases of one program share. It is never destroyed at exit: a run filtered past
// the case that closes it would otherwise tear it down after the engine's statics it uses.
template <class R>
std::unique_ptr<R>& SharedRoad() {
    static auto* road = new std::unique_ptr<R>();
    return *road;
}

// Frames measured one by one: how many, the heaviest, against the budget. Wall time against the
// budget; beside it the main thread's processor time of the heaviest frame, which leaves out the
// waits (a save's flush to disk, other processes on the machine).
struct Frames {
    int count = 0, over = 0;
    double heaviest = 0.0, heaviestCpu = 0.0, total = 0.0;
    // The most processor time any one frame took (on a loaded machine the heaviest by wall time
    // may be a frame that only waited).
    double mostCpu = 0.0;
    template <class R>
    void Measure(R& road) {
        const auto before = Bench::Clock::now();
        const double cpuBefore = Bench::ThreadCpuMs();
        road.Frame();
        const double ms = Bench::Ms(Bench::Clock::now() - before);
        const double cpu = Bench::ThreadCpuMs() - cpuBefore;
        if (ms > heaviest) heaviestCpu = cpu;
        mostCpu = std::max(mostCpu, cpu);
        heaviest = std::max(heaviest, ms);
        total += ms;
        over += ms > FRAME_BUDGET_MS ? 1 : 0;
        ++count;
    }
    void Report(benchmark::State& state) const {
        state.counters["frames"] = count;
        state.counters["heaviest_frame_ms"] = heaviest;
        state.counters["heaviest_frame_cpu_ms"] = heaviestCpu;
        state.counters["heaviest_budget_pct"] = heaviest / FRAME_BUDGET_MS * 100.0;
        state.counters["mean_frame_ms"] = count ? total / count : 0.0;
        state.counters["frames_over_budget"] = over;
    }
};

// Marks a case that cannot run, before its loop: the loop still has to run for the library.
inline void Skip(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    for (auto _ : state) {
    }
}

// The anchor: frames of the same program with the same canvas attached, nothing on it to change.
template <class R>
void MeasureEmptyFrames(benchmark::State& state, R& road) {
    for (int i = 0; i < 10; ++i)
        road.Frame();
    Frames frames;
    for (auto _ : state)
        frames.Measure(road);
    state.counters["heaviest_frame_ms"] = frames.heaviest;
}

}  // namespace PagesBench
