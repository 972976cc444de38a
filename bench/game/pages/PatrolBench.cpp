/*
 * Times the patrol page frame by frame, first on an empty canvas and then through a 20-row return
 * scene. ReturnScene builds the page, fills its character slots and story rows by hand and starts
 * the sequence; the benchmark then steps frames until the page clears isStoryAuto, the page is
 * gone or a frame cap is reached. CloseScene comes after the measuring, since it destroys the page
 * and uninstalls the loader that ReturnScene put in the road's members.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchRoad.h"
#include "BenchTime.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "PageTest.h"
#include "Tween/Tweens.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolTemplate.h"
#include "ui/FacadeBundles.h"

namespace {

using Page::Patrol::PatrolCharaController;
using Page::Patrol::PatrolController;
using Page::Patrol::PatrolStory;

// The patrol page on the page tests' canvas with the software renderer attached; its pictures stay
// the template's (every bundle answers at once that it is missing).
class Road : public PagesBench::Road<PagesTest::PageTest> {
public:
    PatrolController* ReturnScene(int rows) {
        loader =
            FacadeBundles::InstalledLoader().Install([](const std::string& name, FacadeBundles::Finish,
                                                        FacadeBundles::Error onError) { onError(name); });
        page = Engine::Instantiate(Page::Patrol::PATROL_TEMPLATE, canvas->GetTransform());
        auto* patrol = page ? page->GetComponent<PatrolController>() : nullptr;
        if (!patrol) return nullptr;
        patrol->isTimeCheck = true;
        // Keys run from 1 to SLOT_COUNT inclusive, matching the n + 1 that opens each story slot
        // below.
        for (int key = 1; key <= PatrolController::SLOT_COUNT; ++key) {
            auto* slot = Engine::Instantiate(patrol->_charaBase.Get(), patrol->_charaTransform.Get(), false);
            patrol->characterList[key] = slot->GetComponent<PatrolCharaController>();
        }
        // Six characters a row: entrances, walks, turns and balloons in turn.
        for (int id = 1; id <= rows; ++id) {
            PatrolStory row;
            row.id = id;
            row.message = id % 2 ? "みんなでみまわり中。" : "";
            for (int n = 0; n < PatrolStory::SLOT_COUNT; ++n) {
                // Stays within 1 to 9 and shifts by one each row: row 1 starts at 2, row 8 at 9,
                // row 9 wraps to 1. Six consecutive values modulo 9 never repeat, so no two
                // characters of a row share a position.
                const int position = 1 + (n + id) % 9;
                // Only row 1 has a nonzero third value, cycling 1, 2, 3, 4, 1, 2 over its slots;
                // every third row takes "11" instead of "1".
                row.slots[static_cast<std::size_t>(n)] = {n + 1, id % 3 ? "1" : "11", id == 1 ? 1 + n % 4 : 0,
                                                          (id + n) % 2 ? "こんにちは" : "", position};
            }
            patrol->patrolStoryList.push_back(row);
        }
        patrol->PatrolObject->SetActive(true);
        patrol->isComplete = true;
        patrol->isStoryAuto = true;
        patrol->interval = PatrolController::RETURN_INTERVAL;
        patrol->timeElapsed = 0.0f;
        patrol->CreateSequence(true);
        return patrol;
    }
    void CloseScene() {
        Platform::Tween::Tweens::KillAll();
        if (page) Engine::Object::Destroy(page);
        page = nullptr;
        // This frame runs with the loader still installed, so a bundle requested during it still
        // gets the missing answer.
        Frame();
        loader.Uninstall();
    }
    Engine::GameObject* page = nullptr;
    FacadeBundles::Loader::Token loader;
};

using OpenRoad = PagesBench::OpenRoad<Road>;

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_PatrolEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_PatrolEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A 20-row return scene with six characters, every frame from the first row to its end.
void BM_PatrolReturnScene20Rows(benchmark::State& state) {
    OpenRoad road;
    for (auto _ : state) {
        state.PauseTiming();
        auto* patrol = road->ReturnScene(20);
        state.ResumeTiming();
        if (!patrol) {
            state.SkipWithError("the patrol page did not build");
            break;
        }
        PagesBench::Frames frames;
        std::vector<double> each;
        Engine::ObjectRef<PatrolController> held(patrol);
        // The cap is 4800 frames, so a scene that never clears isStoryAuto cannot hang the run.
        while (held && held->isStoryAuto && frames.count < 60 * 80) {
            const double before = frames.total;
            frames.Measure(*road);
            // Measure adds to a running total, so the difference is this frame's own time.
            each.push_back(frames.total - before);
        }
        frames.Report(state);
        std::sort(each.begin(), each.end());
        // With an even count this is the upper of the two middle values: of 4 frames, the third
        // smallest.
        state.counters["median_frame_ms"] = each.empty() ? 0.0 : each[each.size() / 2];
        if (held && held->isStoryAuto) state.SkipWithError("the scene never ended");
        state.PauseTiming();
        road->CloseScene();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PatrolReturnScene20Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
