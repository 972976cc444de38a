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

// One practice play against the dev server: main stage 14 (ten turns) with team 1, the gauge
// started one short so the first turn fills it and the next three play buffed, and the partner's
// own card chosen whenever it may be (a skill turn with its cut-in); each frame stepped as the
// page tests step theirs.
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
    // The card of this turn: the partner's own when it may be chosen (a skill turn), else the
    // first one that was not chosen last turn.
    static InGame::DeckCard* Choice(InGameController& page) {
        auto& state = InGameState::instance();
        const auto* partner = state.PartnerData();
        InGame::DeckCard* other = nullptr;
        for (const auto& ref : page._deckCards) {
            auto* card = ref.Get();
            if (!card || state.IsPrevSelectedCharacter(card->UserCardId())) continue;
            if (partner && card->_card && card->_card->Master().charaId == partner->charaId) return card;
            if (!other) other = card;
        }
        return other;
    }
    void NearFullGauge() {
        api.EditGameState(playerId, [](Tools::DevGameState& game) { game.nearFullGauge = true; });
    }
};

// One road for the process: the play with the renderer off, then the same stage with it on (a
// second fixture in one process would find the first one's bundle cache).
std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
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
    road->NearFullGauge();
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
        int skillTurns = 0;
        int buffedTurns = 0;
        for (int turn = 1; Road::Now() == Status::TURN_START && turn <= 10; ++turn) {
            auto* card = Road::Choice(*page);
            if (!card || !road->TapOn(card->_button)) break;
            skillTurns += InGameState::instance().IsSkillTurn() ? 1 : 0;
            buffedTurns += InGameState::instance().IsSyncroBuff() ? 1 : 0;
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
        state.counters["skill_turns"] = skillTurns;
        state.counters["buffed_turns"] = buffedTurns;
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

constexpr int TEN_TURN_STAGE = 14;

void BM_PracticePlayRendererOff(benchmark::State& state) {
    Play(state, false, TEN_TURN_STAGE);
}
BENCHMARK(BM_PracticePlayRendererOff)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PracticePlayRendererOn(benchmark::State& state) {
    Play(state, true, TEN_TURN_STAGE);
}
BENCHMARK(BM_PracticePlayRendererOn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
