#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCount.h"
#include "BenchRoad.h"
#include "BenchTime.h"
#include "RehearsalPageTest.h"
#include "Render/RenderSystem.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalExecuteScene.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/RehearsalSuccessScene.h"
#include "pages/rehearsal/RehearsalTemplates.h"
#include "scene/params/RehearsalParam.h"

namespace {

using Page::Rehearsal::RehearsalDetailScene;
using Page::Rehearsal::RehearsalListScene;
using PagesBench::Frames;
using PagesBench::Skip;
constexpr int STAGES = 50;
constexpr int DRAG_FRAMES = 600;
constexpr int LIMIT = 600;

// The rehearsal pages against the dev server, the player with the second stage open and a raid
// under way on it.
class Road : public PagesBench::Road<RehearsalTest::RehearsalPageTest> {
public:
    using RehearsalPageTest::AddPlaybackBundles;
    using RehearsalPageTest::Play;
    using RehearsalPageTest::StepUntil;
    using RehearsalPageTest::UsePlayer;
    RehearsalListScene* OpenList() {
        UsePlayer("rehearsalOpen");
        auto* root = Engine::Instantiate(Page::Rehearsal::REHEARSAL_LIST_TEMPLATE, canvas->GetTransform());
        auto* page = root ? root->GetComponent<RehearsalListScene>() : nullptr;
        if (page) page->Create(nullptr, "rehearsal/list");
        return page;
    }
    RehearsalDetailScene* OpenDetail(int stageId) {
        auto* root = Engine::Instantiate(Page::Rehearsal::REHEARSAL_DETAIL_TEMPLATE, canvas->GetTransform());
        auto* page = root ? root->GetComponent<RehearsalDetailScene>() : nullptr;
        auto param = std::make_shared<SceneChangeParam::RehearsalParam>();
        param->stageId = stageId;
        if (page) page->Create(param, "rehearsal/detail");
        return page;
    }
    template <class Root>
    Root* OpenPage(std::string_view templateName, const std::string& name,
                   std::shared_ptr<SceneChangeParam::RehearsalParam> param) {
        auto* root = Engine::Instantiate(templateName, canvas->GetTransform());
        auto* page = root ? root->GetComponent<Root>() : nullptr;
        if (page) page->Create(std::move(param), name);
        return page;
    }
    bool Drawn(bool drawn) {
        if (!drawn) {
            Engine::RenderSystem::Detach();
            return true;
        }
        return static_cast<bool>(PagesTest::AttachCanvas());
    }
    void ClosePage(Engine::Component* page) {
        if (page) Engine::Object::Destroy(page->GetGameObject());
        for (int i = 0; i < 2; ++i)
            Frame();
    }
};

using OpenRoad = PagesBench::OpenRoad<Road>;

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_RehearsalEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_RehearsalEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the tap on the second stage's card to the detail page ready: the tap's frames on the list,
// then the detail (thumbnail, figure bundle, team picker, gauge) until it is loaded.
void BM_RehearsalListTapToDetail(benchmark::State& state) {
    OpenRoad road;
    for (auto _ : state) {
        auto* list = road->OpenList();
        if (!list || !road->StepUntil([&] { return list->isLoadingFinish(); }, LIMIT))
            return state.SkipWithError("the list never showed");
        auto* cell = list->RehearsalListScroller()->GetCellViewAtDataIndex(1);
        if (!cell) return state.SkipWithError("no cell for the second stage");
        Frames frames;
        Engine::InputSimulator sim;
        sim.Tap(cell->GetGameObject());
        for (int i = 0; i < 4; ++i)
            frames.Measure(*road);
        road->ClosePage(list);
        // The page change builds the page within one frame: its creation is that frame's work.
        const auto before = Bench::Clock::now();
        auto* detail = road->OpenDetail(2);
        const double create = Bench::Ms(Bench::Clock::now() - before);
        if (!detail) return state.SkipWithError("no detail page");
        state.counters["detail_create_ms"] = create;
        for (int i = 0; i < LIMIT && !detail->isLoadingFinish(); ++i)
            frames.Measure(*road);
        if (!detail->isLoadingFinish()) return state.SkipWithError("the detail never loaded");
        frames.Report(state);
        state.counters["detail_frames"] = frames.count - 4;
        road->ClosePage(detail);
    }
}
BENCHMARK(BM_RehearsalListTapToDetail)->Iterations(1)->Unit(benchmark::kMillisecond);

// A list of 50 stages (the dev content's three, repeated) dragged back and forth for 600 frames:
// mean and heaviest frame, and what each frame allocates.
void BM_RehearsalListDrag(benchmark::State& state) {
    OpenRoad road;
    auto* list = road->OpenList();
    if (!list || !road->StepUntil([&] { return list->isLoadingFinish(); }, LIMIT))
        return Skip(state, "the list never showed");
    const auto shown = list->_stageList;
    while (static_cast<int>(list->_stageList.size()) < STAGES)
        list->_stageList.push_back(shown[list->_stageList.size() % shown.size()]);
    auto* scroller = list->RehearsalListScroller();
    scroller->ReloadData();
    for (int i = 0; i < 30; ++i)
        road->Frame();
    for (auto _ : state) {
        Frames frames;
        const std::size_t before = Bench::AllocationCount();
        float position = 0.0f;
        float step = 40.0f;
        for (int i = 0; i < DRAG_FRAMES; ++i) {
            position += step;
            if (position > 15000.0f || position < 0.0f) step = -step;
            scroller->SetScrollPosition(position);
            frames.Measure(*road);
        }
        frames.Report(state);
        state.counters["allocs_per_frame"] =
            static_cast<double>(Bench::AllocationCount() - before) / DRAG_FRAMES;
    }
    road->ClosePage(list);
}
BENCHMARK(BM_RehearsalListDrag)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame with nothing to change, headless (0) and drawn (1): the anchor of the playback below.
void BM_RehearsalPlaybackEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    road->Drawn(state.range(0) == 1);
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_RehearsalPlaybackEmptyFrameAnchor)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// One won rehearsal with two fired team skills against the dev server, from the start request to
// the success page's first prompt: the answer, the execution page (figures, opening with both
// skills, walk, cut-in, band) and the success page up to its training points. The dev server
// fires no skills yet: the two are put into its answer. Argument: 0 headless, 1 drawn.
void BM_RehearsalPlaybackStartToFirstPrompt(benchmark::State& state) {
    OpenRoad road;
    road->AddPlaybackBundles();
    road->Drawn(state.range(0) == 1);
    for (auto _ : state) {
        road->UsePlayer("rehearsalOpen");
        const auto started = Bench::Clock::now();
        Frames frames;
        auto param = road->Play(2, 1);
        if (!param->battle) return state.SkipWithError("no start answer");
        param->battle->Skill.emplace(1);
        auto& skills = param->battle->Skill->front().list.emplace();
        for (int id : {1, 2}) {
            Logic::Battle::BattleSkillList skill;
            skill.splitKey = std::string("1");
            skill.id = id;
            skills.push_back(skill);
        }
        auto* execute = road->OpenPage<Page::Rehearsal::RehearsalExecuteScene>(
            Page::Rehearsal::REHEARSAL_EXECUTE_TEMPLATE, "rehearsal/execute", param);
        if (!execute) return state.SkipWithError("no execution page");
        for (int i = 0; i < 3000 && !execute->IsFinished(); ++i)
            frames.Measure(*road);
        if (!execute->IsFinished()) return state.SkipWithError("the playback never ended");
        road->ClosePage(execute);
        auto* success = road->OpenPage<Page::Rehearsal::RehearsalSuccessScene>(
            Page::Rehearsal::REHEARSAL_SUCCESS_TEMPLATE, "rehearsal/success", param);
        if (!success) return state.SkipWithError("no success page");
        using State = Page::Rehearsal::RehearsalSuccessScene::State;
        for (int i = 0; i < 3000 && success->_currentState != State::AFTER_TRAINING_POINT_UP; ++i)
            frames.Measure(*road);
        if (success->_currentState != State::AFTER_TRAINING_POINT_UP)
            return state.SkipWithError("the first prompt never came");
        frames.Report(state);
        state.counters["wall_ms"] = Bench::Ms(Bench::Clock::now() - started);
        road->ClosePage(success);
    }
}
BENCHMARK(BM_RehearsalPlaybackStartToFirstPrompt)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
