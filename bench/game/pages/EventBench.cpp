#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "BenchRoad.h"
#include "Core/GameObject.h"
#include "FeatureRoad.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "pages/event/EventRewardControllers.h"
#include "pages/event/EventRewardScene.h"
#include "pages/event/EventStoryBanner.h"
#include "pages/event/EventStoryMapIcon.h"
#include "pages/event/EventStoryMapScene.h"
#include "pages/event/EventStoryTopPage.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "ui/ButtonBase.h"

namespace {

using PagesBench::Frames;
using PagesBench::Skip;

// The dev content's long story event (thirty episodes) runs then, and no other.
constexpr const char* EVENT_TIME = "2027-05-01 10:00:00";
constexpr int EVENT_ID = 5;
constexpr int EPISODES = 30;
constexpr int FRAME_LIMIT = 1200;

// The event road of the real program against the dev server and the built content, the software
// renderer drawing every frame: a player of the content's eventReady state (points, tickets),
// its prologue seen, from home through the banner to the top page, the map and the ranking.
class Road : public PagesBench::Road<PagesTest::FeatureRoad> {
public:
    using LoginRoad::Diagnose;
    using LoginRoad::StepUntil;
    bool ToHome() {
        if (!api.SetNewPlayerState("eventReady").Ok()) return false;
        api.SetServerTime(std::string(EVENT_TIME));
        const std::string id = RegisterPlayer();
        if (id.empty() || !api.SetTutorialAt(id, "2026-01-01 10:00:00")) return false;
        api.EditGameState(id, [](Tools::DevGameState& state) {
            state.eventStories[EVENT_ID] = nlohmann::ordered_json::array(
                {{{"id", 1}, {"masterId", 5001}, {"viewedAt", EVENT_TIME}, {"updatedAt", EVENT_TIME}}});
        });
        auto* top = BootToTitle();
        if (!top || !TakeFirstDownload(*top)) return false;
        AC::Instance()->UserLogin();
        return StepUntil([] { return Settled("mypage"); }, 6000) &&
               StepUntil([] { return Engine::FindObjectOfType<Page::Event::EventStoryBanner>() != nullptr; },
                         600);
    }
    static bool Settled(const std::string& page) {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return AppliSceneManager::Instance()->pageName == page && scenes && !scenes->isProgressing();
    }
    // The shown text `label`'s object; null when none shows.
    static Engine::GameObject* Labelled(const std::string& label) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
            if (text->GetText() == label) return text->GetGameObject();
        return nullptr;
    }
    // Taps `target` and measures every frame until `ready` holds.
    bool TapThrough(const Engine::GameObject* target, const std::function<bool()>& ready, Frames& frames) {
        Engine::InputSimulator sim;
        if (!target || !sim.Tap(target)) return false;
        do {
            frames.Measure(*this);
        } while ((!sim.Idle() || !ready()) && frames.count < FRAME_LIMIT);
        return ready();
    }
};

std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// The anchor: frames of the same program, the same canvas drawn, before any page.
void BM_EventEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    road = std::make_unique<Road>();
    road->Open();
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_EventEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The page shown and loaded, no change under way (a history back keeps the name of the last
// change, so the page is found by its object).
template <class Page>
Page* Shown() {
    auto* page = Engine::FindObjectOfType<Page>();
    auto* scenes = Zelvin::Game::SceneManager::Instance();
    return page && page->isLoadingFinish() && scenes && !scenes->isProgressing() ? page : nullptr;
}

// The home banner's tap to the first interactive frame of the top page: the event login, the
// page's bundles and its figures.
void BM_EventBannerToTop(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !road->ToHome()) {
        if (road) std::fprintf(stderr, "%s\n", road->Diagnose().c_str());
        return Skip(state, "the road to home failed");
    }
    for (auto _ : state) {
        Frames frames;
        auto* banner = Engine::FindObjectOfType<Page::Event::EventStoryBanner>();
        const bool ready = road->TapThrough(
            banner ? banner->GetGameObject() : nullptr,
            [] { return Shown<Page::Event::EventStoryTopPage>() != nullptr; }, frames);
        frames.Report(state);
        if (!ready) state.SkipWithError("the top page never became interactive");
    }
}
BENCHMARK(BM_EventBannerToTop)->Iterations(1)->Unit(benchmark::kMillisecond);

// The top page's story door to the map of thirty episodes, interactive.
void BM_EventTopToThirtyEpisodeMap(benchmark::State& state) {
    auto& road = Shared();
    auto* top = road ? Shown<Page::Event::EventStoryTopPage>() : nullptr;
    if (!top || !top->_storyButton) return Skip(state, "no top page (the banner benchmark failed)");
    for (auto _ : state) {
        Frames frames;
        const bool ready = road->TapThrough(
            top->_storyButton->GetGameObject(),
            [] {
                return Shown<Page::Event::EventStoryMapScene>() != nullptr &&
                       Engine::FindObjectsOfType<Page::Event::EventStoryMapIcon>().size() >=
                           static_cast<std::size_t>(EPISODES);
            },
            frames);
        frames.Report(state);
        state.counters["episodes"] =
            static_cast<double>(Engine::FindObjectsOfType<Page::Event::EventStoryMapIcon>().size());
        if (!ready) state.SkipWithError("the map never showed its thirty episodes");
    }
}
BENCHMARK(BM_EventTopToThirtyEpisodeMap)->Iterations(1)->Unit(benchmark::kMillisecond);

// Back to the top page, its ranking door, then the ranking tab: 100 rows around the player, the
// list jumped to the player's row.
void BM_EventMapToRanking(benchmark::State& state) {
    auto& road = Shared();
    if (!road || !Shown<Page::Event::EventStoryMapScene>())
        return Skip(state, "no map (the map benchmark failed)");
    for (auto _ : state) {
        Frames back, reward, ranking;
        // The footer's back button.
        bool ready = road->TapThrough(
            Road::Labelled("戻る"),
            [] {
                return Shown<Page::Event::EventStoryTopPage>() != nullptr &&
                       !Engine::FindObjectOfType<Page::Event::EventStoryMapScene>();
            },
            back);
        auto* top = Shown<Page::Event::EventStoryTopPage>();
        ready = top && top->_rankingPageButton &&
                road->TapThrough(
                    top->_rankingPageButton->GetGameObject(),
                    [] { return Shown<Page::Event::EventRewardScene>() != nullptr; }, reward);
        auto* page = Shown<Page::Event::EventRewardScene>();
        auto* controller = page ? page->_rankingController.Get() : nullptr;
        ready = ready && controller && page->_rankingButton &&
                road->TapThrough(
                    page->_rankingButton.Get(),
                    [controller] {
                        return controller->RankingList().size() >= 100 && controller->scroller &&
                               controller->scroller->ScrollPosition() > 0.0f;
                    },
                    ranking);
        back.Report(state);
        state.counters["back_frames"] = back.count;
        state.counters["reward_frames"] = reward.count;
        state.counters["reward_heaviest_frame_ms"] = reward.heaviest;
        state.counters["ranking_frames"] = ranking.count;
        state.counters["ranking_heaviest_frame_ms"] = ranking.heaviest;
        state.counters["ranking_heaviest_frame_cpu_ms"] = ranking.heaviestCpu;
        state.counters["ranking_frames_over_budget"] = ranking.over + reward.over;
        state.counters["rows"] = controller ? static_cast<double>(controller->RankingList().size()) : 0.0;
        if (!ready) {
            std::fprintf(stderr, "%s\n", road->Diagnose().c_str());
            state.SkipWithError("the ranking never showed the player's rows");
        }
    }
    road->Close();
    road.reset();
}
BENCHMARK(BM_EventMapToRanking)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
