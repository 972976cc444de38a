#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchRoad.h"
#include "PageCanvas.h"
#include "QuestPageTest.h"
#include "Render/RenderSystem.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "scene/params/GameParam.h"
#include "ui/ButtonBase.h"

namespace {

using PagesBench::Frames;
using PagesBench::Skip;
using Status = InGameState::InGameStatus;

// One practice play against the dev server: main stage 1 (five turns) with team 1, each frame
// stepped as the page tests step theirs.
class Road : public PagesBench::Road<QuestTest::QuestPageTest> {
public:
    using QuestPageTest::TapOn;
    InGameController* Start(int stageId) {
        auto param = std::make_shared<SceneChangeParam::GameParam>();
        param->stageId = stageId;
        param->questType = Zelvin::Game::EnumList::QuestType::MAIN;
        param->deckNo = 1;
        return PagesTest::PageTest::Open<InGameController>("game", param);
    }
    static Status Now() { return InGameState::instance().Status; }
};

// One road for the process: the play with the renderer off, then a play of the next stage with it
// on (a second fixture in one process would find the first one's bundle cache).
std::unique_ptr<Road>& Shared() {
    static std::unique_ptr<Road> road;
    return road;
}

// One measured play: the loading (page made to the first card choosable), then the turns (the tap
// to the next turn's choice, or the end mask).
void Play(benchmark::State& state, bool renderer, int stageId) {
    auto& road = Shared();
    if (!road) {
        road = std::make_unique<Road>();
        road->Open();
    }
    if (!renderer) Engine::RenderSystem::Detach();
    if (renderer && !Engine::RenderSystem::Device()) (void)PagesTest::AttachCanvas();
    for (auto* old = Engine::FindObjectOfType<InGameController>(); old; old = nullptr)
        Engine::Object::Destroy(old->GetGameObject());
    for (int i = 0; i < 10; ++i)
        road->Frame();
    Frames empty;
    for (int i = 0; i < 120; ++i)
        empty.Measure(*road);
    for (auto _ : state) {
        Frames loading;
        auto* page = road->Start(stageId);
        if (!page) {
            state.SkipWithError("no play page");
            break;
        }
        while (Road::Now() != Status::TURN_START && loading.count < 3000)
            loading.Measure(*road);
        Frames turns;
        for (int turn = 1; Road::Now() == Status::TURN_START && turn <= 10; ++turn) {
            auto* card = page->_deckCards.size() > 1
                             ? page->_deckCards[static_cast<std::size_t>(turn % 2)].Get()
                             : nullptr;
            if (!card || !road->TapOn(card->_button)) break;
            while (Road::Now() != Status::END && turns.count < 20000 &&
                   !(InGameState::instance().currentTurn == turn + 1 && Road::Now() == Status::TURN_START))
                turns.Measure(*road);
        }
        state.counters["loading_frames"] = loading.count;
        state.counters["loading_ms"] = loading.total;
        state.counters["loading_heaviest_ms"] = loading.heaviest;
        state.counters["turn_frames"] = turns.count;
        state.counters["turns_ms"] = turns.total;
        state.counters["turn_heaviest_ms"] = turns.heaviest;
        state.counters["turn_frames_over_budget"] = turns.over;
        state.counters["empty_heaviest_ms"] = empty.heaviest;
        state.counters["empty_mean_ms"] = empty.count ? empty.total / empty.count : 0.0;
        state.counters["budget_ms"] = PagesBench::FRAME_BUDGET_MS;
        state.counters["turns"] = InGameState::instance().currentTurn;
        if (Road::Now() != Status::END) {
            const std::string why = "the play did not reach its end: status " +
                                    std::to_string(static_cast<int>(Road::Now())) + ", turn " +
                                    std::to_string(InGameState::instance().currentTurn) +
                                    ", loading frames " + std::to_string(loading.count);
            state.SkipWithError(why.c_str());
        }
    }
    if (renderer) {
        road->Close();
        road.reset();
    }
}

void BM_PracticePlayRendererOff(benchmark::State& state) {
    Play(state, false, 1);
}
BENCHMARK(BM_PracticePlayRendererOff)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PracticePlayRendererOn(benchmark::State& state) {
    Play(state, true, 2);
}
BENCHMARK(BM_PracticePlayRendererOn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
