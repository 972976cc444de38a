/*
 * Measures frames of the quest page in three steps that build on one another through a single
 * shared Road. The anchor creates and opens that Road, the tap benchmark gives it a 60-stage table
 * and opens the page, and the fling benchmark looks up the page left behind, scrolls it, then
 * closes and frees the Road. They therefore depend on running in the order they are registered.
 * Each later step skips itself when what it needs from the earlier one is absent.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchRoad.h"
#include "Core/Resources.h"
#include "QuestPageTest.h"
#include "Scroller/Scroller.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOQuestMain.h"
#include "pages/quest/QuestChapterAndStageListScene.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestChapterListItem.h"
#include "pages/quest/QuestStageList.h"
#include "pages/quest/QuestTemplates.h"
#include "ui/ButtonBase.h"

namespace {

using Page::Quest::QuestChapterAndStageListScene;
using PagesBench::Frames;
using PagesBench::Skip;
constexpr int STAGES = 60;

// The chapter and stage page against the dev server, the software renderer drawing each frame.
// Daily chapter 1 (open on Mondays) gets 60 stages in a copy of the built content; a daily
// chapter lists every stage.
class Road : public PagesBench::Road<QuestTest::QuestPageTest> {
public:
    using QuestPageTest::StepUntil;
    bool SixtyStages() {
        namespace fs = std::filesystem;
        const fs::path built(BUILT_CONTENT);
        if (!PagesBench::LinkBuiltPackage(built, content.Path())) return false;
        // With an error code passed in, a failed removal does not throw.
        std::error_code error;
        const fs::path table = content.Path() / "package/Resources/masterdata/quest/daily.bytes";
        // Removing the entry first makes the stream below create a new file. Were the entry a
        // link, opening it for writing would overwrite the built content itself.
        fs::remove(table, error);
        std::ofstream out(table, std::ios::binary);
        for (int i = 0; i < STAGES; ++i) {
            // The rows differ by simple cycles: i = 7 gives id 1007, title number 8, charaId1 1 +
            // 7 % 5 = 3 and charaAttribute1 1 + 7 % 3 = 2.
            DTO::DTOQuestMain row{};
            row.id = 1000 + i;
            row.chapterId = 1;
            row.title = "レッスン " + std::to_string(i + 1);
            row.placeName = "レッスン室";
            row.cost = 5;
            row.turnLimit = 5;
            row.charaId1 = 1 + i % 5;
            row.charaAttribute1 = 1 + i % 3;
            row.maxSynchronize = 3;
            const auto bytes = Zelvin::DTO::BinaryUtil::ObjectToBytes(row);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        // Closing flushes the table before the new master data is made from this directory. A
        // failed write or close stays recorded in the stream, and the return value reports it.
        out.close();
        // The reset destroys the old master data before the unload and before its successor is
        // built; assignment alone would build the new one while the old still lived.
        master.reset();
        Engine::Resources::UnloadUnusedAssets();
        master = std::make_unique<TestSupport::BuiltContentMasterData>(content.String());
        // This date is a Monday, the day on which chapter 1 is open.
        SetTime("2026-12-21 12:00:00");
        return static_cast<bool>(out);
    }
    QuestChapterAndStageListScene* OpenDaily() {
        auto* root =
            Engine::Instantiate(Page::Quest::QUEST_CHAPTER_AND_STAGE_LIST_TEMPLATE, canvas->GetTransform());
        if (!root) return nullptr;
        auto* page = root->GetComponent<QuestChapterAndStageListScene>();
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->questType = Zelvin::Game::EnumList::QuestType::DAILY;
        page->Create(param, "quest/chapter_and_stage_list");
        StepUntil([&] { return page->isLoadingFinish(); });
        for (int i = 0; i < 40; ++i)
            Frame();
        return page;
    }
    // Interactive: the stage list filled and shown, every answer in (its cells take taps while
    // they slide in).
    bool Interactive(QuestChapterAndStageListScene& page) {
        auto* list = page.QuestStageList();
        // The null test on the list has to stay ahead of the calls made through it.
        return page._currentListType == QuestChapterAndStageListScene::ListType::STAGE_LIST && list &&
               list->GetGameObject()->ActiveInHierarchy() && !list->_stageDataList.empty() &&
               handler.running == 0 && Manager().RequestCount() == 0 && Manager().RunningCount() == 0;
    }
    TestSupport::TempDir content;
};

// Returned by reference so that the benchmarks can fill and empty the same pointer.
std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program with the same canvas, nothing on it to change.
void BM_QuestEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    PagesBench::MeasureEmptyFrames(state, *road);
}
// A fixed iteration count spares the body the library's trial runs, so the Road is set up once.
BENCHMARK(BM_QuestEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the tap on the 60-stage chapter to the first interactive frame of its stage list.
void BM_QuestChapterTapToInteractive(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !road->SixtyStages()) return Skip(state, "no copy of the content with 60 stages");
    auto* page = road->OpenDaily();
    auto* chapters = page ? page->QuestChapterList() : nullptr;
    auto* cell = chapters && chapters->ChapterListScroller()
                     ? dynamic_cast<Page::Quest::QuestChapterListItem*>(
                           chapters->ChapterListScroller()->GetCellViewAtDataIndex(0))
                     : nullptr;
    if (!cell) return Skip(state, "no daily chapter cell");
    for (auto _ : state) {
        Frames frames;
        Engine::InputSimulator sim;
        if (!sim.Tap(cell->_clickable->GetGameObject())) {
            state.SkipWithError("the chapter cell could not be tapped");
            break;
        }
        // Waiting for the simulator as well keeps the loop going until the queued tap has played
        // out. The frame cap ends a run that never settles, which is why the condition is tested
        // again after the report.
        while (!(sim.Idle() && road->Interactive(*page)) && frames.count < 6000)
            frames.Measure(*road);
        frames.Report(state);
        // Shows whether the tapped cell, data index 0, really led to the 60 stages.
        state.counters["stages"] = static_cast<double>(page->QuestStageList()->_stageDataList.size());
        if (!road->Interactive(*page)) state.SkipWithError("the stage list never became interactive");
    }
}
// One iteration, because the tap leaves the chapter list that a second pass would need.
BENCHMARK(BM_QuestChapterTapToInteractive)->Iterations(1)->Unit(benchmark::kMillisecond);

// Flings up the stage list until its end is on screen: every frame of the drags and the inertia.
void BM_QuestStageListFlingToEnd(benchmark::State& state) {
    auto& road = Shared();
    auto* page = Engine::FindObjectOfType<QuestChapterAndStageListScene>();
    auto* list = page && page->QuestStageList() ? page->QuestStageList()->StageListScroller() : nullptr;
    if (!road || !list) return Skip(state, "no stage list (the tap benchmark failed)");
    for (auto _ : state) {
        list->SetScrollPosition(0.0f);
        // This frame takes in the jump to the top and stays out of the measurement.
        road->Frame();
        Frames frames;
        int flings = 0;
        // Within one unit counts as the end: with a scroll size of 5000, a position of 4999 stops
        // the loop. The limit of 80 flings bounds a list that stops advancing.
        while (list->ScrollPosition() < list->ScrollSize() - 1.0f && flings < 80) {
            Engine::InputSimulator sim;
            // A refused drag leaves the loop early, and the position check after the report then
            // records the error.
            if (!sim.Drag(list->GetGameObject(), {0.0f, 300.0f}, 4)) break;
            ++flings;
            // Measuring before testing gives the drag a frame in which to start; the next fling
            // waits until the list is at rest.
            do {
                frames.Measure(*road);
            } while (!sim.Idle() || list->IsDragging() || list->IsScrolling() || list->IsSnapping());
        }
        frames.Report(state);
        state.counters["flings"] = flings;
        if (list->ScrollPosition() < list->ScrollSize() - 1.0f)
            state.SkipWithError("the end was never reached");
    }
    road->Close();
    road.reset();
}
BENCHMARK(BM_QuestStageListFlingToEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
