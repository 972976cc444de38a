// The practice result from its first step to its buttons, each step cut short by a tap as an
// impatient player does, frame by frame beside an empty frame of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchRoad.h"
#include "OpenPopups.h"
#include "QuestPageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameResultController.h"
#include "pages/practice/InGameResultMission.h"
#include "pages/practice/InGameResultUserLevelUp.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"
#include "ui/ReceiveEventPointPopup.h"

namespace {

using PagesBench::Frames;
using PagesBench::Skip;
using QuestType = Zelvin::Game::EnumList::QuestType;
using Json = nlohmann::ordered_json;

constexpr int MISSION_REWARD = 26;
constexpr int ITEM = 4;
constexpr int FRAME_LIMIT = 6000;

class Road : public PagesBench::Road<QuestTest::QuestPageTest> {
public:
    using PagesBench::Road<QuestTest::QuestPageTest>::Open;
    using QuestPageTest::Open;
    using QuestPageTest::StepUntil;

    // A play of main stage 1 with team 1 that raised the player two levels, each card across a
    // level, a character's love, and paid a mission reward: every step and popup has work to show.
    bool Played() {
        bundles.bundles["initial/components/popup/receiveassetpopup"] = {
            std::make_shared<Engine::TemplateAsset>("receiveassetpopup",
                                                    std::string(Components::ReceiveAssetPopup::TEMPLATE))};
        if (!LocalData::User->playerId || LocalData::User->playerId->empty())
            LocalData::User->playerId = playerId;
        LocalData::User->experience = 700;
        Json after = Json::parse(LocalData::User->ToJson());
        after["experience"] = 1600;
        for (auto& card : after["Card"])
            card["experience"] = card.value("experience", 0) + 900;
        for (auto& chara : after["Chara"])
            chara["experience"] = chara.value("experience", 0) + 60;
        InGameState::Dispose();
        auto& state = InGameState::instance();
        Logic::Stage stage;
        stage.stageId = 1;
        stage.questType = QuestType::MAIN;
        stage.chapterId = 1;
        state.SetData(stage, 1);
        auto partial = ::User::FromJson(after.dump());
        if (!partial.Ok()) return false;
        state.MergeReply(partial.Value());
        Logic::Reward reward;
        reward.assetId = ITEM;
        reward.referenceId = 1;
        reward.assetNumber = 1;
        reward.reasonId = MISSION_REWARD;
        state.reward = {reward};
        return true;
    }
    InGameResultController* OpenResult() {
        auto* page = Open<InGameResultController>("game/result");
        if (!page) return nullptr;
        StepUntil([&] { return page->isLoadingFinish(); }, FRAME_LIMIT);
        return page->isLoadingFinish() ? page : nullptr;
    }
    // One tap on what the result waits on now (a popup's OK, the level-up's OK, the running step),
    // queued to arrive in the frames the caller measures. False when nothing is there to tap.
    static bool QueueTap(InGameResultController& page, Engine::InputSimulator& sim) {
        if (auto* points = Engine::FindObjectOfType<ReceiveEventPointPopup>();
            points && points->GetGameObject()->ActiveInHierarchy() && points->_clickable)
            return sim.Tap(points->_clickable->GetGameObject());
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
            if (!TestSupport::OpenPopups().empty() && text->GetText() == "OK" &&
                text->GetGameObject()->ActiveInHierarchy())
                return sim.Tap(text->GetGameObject());
        for (auto& ref : page._queueObjectList) {
            auto* step = ref.Get();
            if (!step || !step->ActiveInHierarchy()) continue;
            auto* levelUp = step->GetComponent<InGameResultUserLevelUp>();
            if (levelUp && levelUp->_okButton && levelUp->_okButton->GetGameObject()->ActiveInHierarchy())
                return sim.Tap(levelUp->_okButton->GetGameObject());
            // The missions step runs on its own clock and takes no skip.
            if (step->GetComponent<InGameResultMission>()) return false;
            return sim.Tap(step);
        }
        return false;
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
void BM_ResultEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_ResultEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the opened result's first step to End and Retry shown, every step skipped by a tap as soon
// as it shows (a tap every 15 frames, past the buttons' repeat guard), each frame measured.
void BM_ResultStepsSkippedByTaps(benchmark::State& state) {
    auto& road = Shared();
    if (!road) return Skip(state, "no road (the anchor did not run)");
    for (auto _ : state) {
        state.PauseTiming();
        if (!road->Played()) {
            state.SkipWithError("the play could not be made");
            break;
        }
        auto* page = road->OpenResult();
        state.ResumeTiming();
        if (!page) {
            state.SkipWithError("the result page did not load");
            break;
        }
        Frames frames;
        int taps = 0;
        auto shown = [&] {
            return page->_endButton && page->_endButton->GetGameObject()->ActiveInHierarchy();
        };
        while (!shown() && frames.count < FRAME_LIMIT) {
            Engine::InputSimulator sim;
            if (Road::QueueTap(*page, sim)) ++taps;
            for (int i = 0; i < 15 && !shown(); ++i)
                frames.Measure(*road);
        }
        frames.Report(state);
        state.counters["taps"] = taps;
        if (!shown()) state.SkipWithError("End never showed");
        state.PauseTiming();
        Engine::Object::Destroy(page->GetGameObject());
        InGameState::Dispose();
        for (int i = 0; i < 5; ++i)
            road->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResultStepsSkippedByTaps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
