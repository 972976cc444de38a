/*
 * Measures the story list page on one road that the benchmarks hand on to each other. The anchor
 * opens the road, the create benchmark writes the long story tables and builds the page, and the
 * chapter and fling benchmarks find that same page again with FindObjectOfType. They therefore
 * depend on running in the order they are registered, and each skips when what it needs is not
 * there. The fling benchmark closes the road at its end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "BenchRoad.h"
#include "Core/Resources.h"
#include "QuestPageTest.h"
#include "Scroller/Scroller.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOStoryMain.h"
#include "pages/story/ChapterList.h"
#include "pages/story/ChapterListItem.h"
#include "pages/story/StoryListScene.h"
#include "pages/story/StoryListTemplate.h"

namespace {

using Page::StoryList::StoryListScene;
using PagesBench::Frames;
using PagesBench::Skip;
// Together these give 40 * 60 = 2,400 rows in both the quest table and the story table.
constexpr int CHAPTERS = 40;
constexpr int STORIES = 60;

// Writes rows back to back as the bytes of ObjectToBytes, with no header or separator added here.
// `make` gets the zero-based index. A failed open or write leaves the stream in a failed state, so
// the single check at the end covers the whole loop.
template <class Row>
bool WriteTable(const std::filesystem::path& table, int count, const std::function<Row(int)>& make) {
    std::error_code error;
    // If the entry is a link, opening it for writing would overwrite its target, so the entry goes
    // first. The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(table, error);
    std::ofstream out(table, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const auto bytes = Zelvin::DTO::BinaryUtil::ObjectToBytes(make(i));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return static_cast<bool>(out);
}

// The story list against the dev server, the software renderer drawing each frame, over a copy of
// the built content whose main story has 40 chapters of 60 story stages each.
class Road : public PagesBench::Road<QuestTest::QuestPageTest> {
public:
    using QuestPageTest::StepUntil;
    // Puts the three generated tables into the copy and then reopens the master data from it. The
    // writes are chained with &&, so the first failure stops the later tables and comes back as
    // false.
    bool LongStory() {
        namespace fs = std::filesystem;
        if (!PagesBench::LinkBuiltPackage(fs::path(BUILT_CONTENT), content.Path())) return false;
        const fs::path tables = content.Path() / "package/Resources/masterdata";
        const bool written =
            WriteTable<DTO::DTOQuestMainChapter>(tables / "quest/main/chapter.bytes", CHAPTERS,
                                                 [](int i) {
                                                     DTO::DTOQuestMainChapter row{};
                                                     row.id = i + 1;
                                                     row.title = "章 " + std::to_string(i + 1);
                                                     row.startAt = "2026-01-01 05:00:00";
                                                     return row;
                                                 }) &&
            WriteTable<DTO::DTOQuestMain>(tables / "quest/main.bytes", CHAPTERS * STORIES,
                                          [](int i) {
                                              DTO::DTOQuestMain row{};
                                              row.id = i + 1;
                                              // Integer division groups the stages: i = 0 to 59
                                              // gives chapter 1, i = 60 gives chapter 2 and i =
                                              // 2399 gives chapter 40.
                                              row.chapterId = i / STORIES + 1;
                                              // Must match the id given to the story rows below,
                                              // which use the same 100000 + i.
                                              row.storyId = 100000 + i;
                                              row.title = "ストーリー";
                                              return row;
                                          }) &&
            WriteTable<DTO::DTOStoryMain>(tables / "story/main.bytes", CHAPTERS * STORIES, [](int i) {
                DTO::DTOStoryMain row{};
                row.id = 100000 + i;
                row.title = "第" + std::to_string(i % STORIES + 1) + "話のストーリー";
                return row;
            });
        // The old master data is released before the unload, and the new one is made only after
        // the tables are written, so that it reads the generated rows.
        master.reset();
        Engine::Resources::UnloadUnusedAssets();
        master = std::make_unique<TestSupport::BuiltContentMasterData>(content.String());
        UsePlayer("storyReader");
        return written;
    }
    StoryListScene* Create() {
        auto* root = Engine::Instantiate(Page::StoryList::STORY_LIST_TEMPLATE, canvas->GetTransform());
        if (!root) return nullptr;
        auto* page = root->GetComponent<StoryListScene>();
        page->Create(nullptr, "story_list");
        return page;
    }
    // Loading alone is not enough: a request still queued or running, or a handler still at work,
    // also keeps the page from counting as interactive.
    bool Interactive(StoryListScene& page) {
        return page.isLoadingFinish() && handler.running == 0 && Manager().RequestCount() == 0 &&
               Manager().RunningCount() == 0;
    }
    TestSupport::TempDir content;
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program with the same canvas, nothing on it to change.
void BM_StoryListEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_StoryListEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From Create to the first interactive frame, 40 chapters of 60 stories.
void BM_StoryListCreateToInteractive(benchmark::State& state) {
    auto& road = Shared();
    // The null check comes first, so LongStory is not called when the anchor has not made a road.
    if (!road || !road->LongStory()) return Skip(state, "no copy of the content with the long story");
    for (auto _ : state) {
        Frames frames;
        const auto start = Bench::Clock::now();
        auto* page = road->Create();
        if (!page) {
            state.SkipWithError("no story list");
            break;
        }
        // At least one frame is measured even if the page is ready at once, and the wait ends
        // after 600 frames. The wall time starts before Create, so it also holds the building of
        // the page, which the frame times leave out.
        do {
            frames.Measure(*road);
        } while (!road->Interactive(*page) && frames.count < 600);
        frames.Report(state);
        state.counters["wall_ms"] = Bench::Ms(Bench::Clock::now() - start);
        state.counters["chapters"] = static_cast<double>(page->Chapters().size());
        state.counters["rows"] = static_cast<double>(page->_mainStoryList.size());
    }
}
BENCHMARK(BM_StoryListCreateToInteractive)->Iterations(1)->Unit(benchmark::kMillisecond);

// Chapter changes by tapping the strip between the two open chapters: the heaviest frame.
void BM_StoryListChangeChapter(benchmark::State& state) {
    auto& road = Shared();
    auto* page = Engine::FindObjectOfType<StoryListScene>();
    if (!road || !page) return Skip(state, "no story list (the create benchmark failed)");
    auto* strip = page->_chapterList->_scroller.Get();
    Frames frames;
    for (auto _ : state) {
        // Chapters 2 and 1 are entries 38 and 39 (newest first).
        const int target = page->_currentChapterId == 2 ? 39 : 38;
        // The jump and one unmeasured frame come before the lookup, which needs a cell view for
        // that entry.
        strip->JumpToDataIndex(target);
        road->Frame();
        auto* cell = dynamic_cast<Page::StoryList::ChapterListItem*>(strip->GetCellViewAtDataIndex(target));
        if (!cell) {
            state.SkipWithError("no chapter cell");
            break;
        }
        Engine::InputSimulator sim;
        if (!sim.Tap(cell->GetGameObject())) {
            state.SkipWithError("the chapter cell could not be tapped");
            break;
        }
        // Six frames follow each tap. `frames` lives outside the loop, so 20 iterations gather 120
        // frames into one report.
        for (int i = 0; i < 6; ++i)
            frames.Measure(*road);
    }
    frames.Report(state);
}
BENCHMARK(BM_StoryListChangeChapter)->Iterations(20)->Unit(benchmark::kMillisecond);

// 300 frames of flings over the 60 rows: time per frame and allocations per frame.
void BM_StoryListFling(benchmark::State& state) {
    auto& road = Shared();
    auto* page = Engine::FindObjectOfType<StoryListScene>();
    auto* list = page ? page->_storyListScroller.Get() : nullptr;
    if (!road || !list) return Skip(state, "no story list");
    for (auto _ : state) {
        // Each iteration starts from the top, and 30 unmeasured frames pass before the allocation
        // count is taken.
        list->SetScrollPosition(0.0f);
        for (int i = 0; i < 30; ++i)
            road->Frame();
        Frames frames;
        const std::size_t before = Bench::AllocationCount();
        float direction = 300.0f;
        while (frames.count < 300) {
            Engine::InputSimulator sim;
            // Turns round within one unit of either end. With a size of 6000 and a view of 1000,
            // the drag reverses from position 4999. If the rows fit the view both tests hold, and
            // the second one wins.
            if (list->ScrollPosition() >= list->ScrollSize() - list->ScrollRectSize() - 1.0f)
                direction = -300.0f;
            if (list->ScrollPosition() <= 1.0f) direction = 300.0f;
            if (!sim.Drag(list->GetGameObject(), {0.0f, direction}, 4)) break;
            // Waits for the simulated drag to finish, not for the list to come to rest, so the
            // next fling may start while it still moves.
            do {
                frames.Measure(*road);
            } while (frames.count < 300 && (!sim.Idle() || list->IsDragging()));
        }
        frames.Report(state);
        // A refused drag can end the loop with no frames, so the divisor is kept at 1 or more.
        state.counters["allocs_per_frame"] =
            static_cast<double>(Bench::AllocationCount() - before) / std::max(frames.count, 1);
    }
    road->Close();
    road.reset();
}
BENCHMARK(BM_StoryListFling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
