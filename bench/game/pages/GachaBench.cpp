#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "BenchRoad.h"
#include "Core/Object.h"
#include "GachaPageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "masterdata/records/DTOGachaBundle.h"
#include "media/MarrowGenerator.h"
#include "pages/gacha/GachaAnimation.h"
#include "pages/gacha/GachaAnimationScene.h"
#include "pages/gacha/GachaRatePopup.h"
#include "scene/params/GachaParam.h"
#include "ui/PopupTab.h"

namespace {

using Page::Gacha::GachaAnimation;
using Page::Gacha::GachaAnimationScene;
using Page::Gacha::GachaRatePopup;
using PagesBench::Frames;
using PagesBench::Skip;

constexpr int FRAME_LIMIT = 6000;
constexpr int RATE_ROWS = 300;
constexpr int RATE_FRAMES = 600;

// The gacha pages against the dev server on the fixture's player (2500 paid and 5000 free
// diamonds), every bundle answered at once, the software renderer drawing each frame.
class Road : public PagesBench::Road<GachaTest::GachaTopTest> {
public:
    using PagesBench::Road<GachaTest::GachaTopTest>::Open;
    using GachaTopTest::AbortChange;
    using GachaTopTest::ChangedTo;
    using GachaTopTest::ChangedWith;
    using GachaTopTest::Open;
    using GachaTopTest::OpenTop;
    using GachaTopTest::TapLabel;
    using PageTest::ServeBundlesFrom;

    // The direction's bundles (figures, cards) come at once, as the top page's do.
    void AnswerDirectionDownloads() {
        _animationDownload = GachaAnimationScene::bundleDownload().Install(
            [](const std::vector<std::string>&, std::function<void()> done) { done(); });
    }

    // Queues a tap on `target` and measures every frame until it has been delivered.
    bool Tap(const Engine::GameObject* target, Frames& frames) {
        Engine::InputSimulator sim;
        if (!sim.Tap(target)) return false;
        for (int i = 0; i < FRAME_LIMIT && !sim.Idle(); ++i)
            frames.Measure(*this);
        return true;
    }
    // The shown text `label`'s object, for a tap.
    static Engine::GameObject* Labelled(const std::string& label) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
            if (text->GetText() == label && text->GetGameObject()->ActiveInHierarchy())
                return text->GetGameObject();
        return nullptr;
    }
    template <class Done>
    bool Until(Done&& done, Frames& frames) {
        for (int i = 0; i < FRAME_LIMIT; ++i) {
            if (done()) return true;
            frames.Measure(*this);
        }
        return done();
    }
};

using OpenRoad = PagesBench::OpenRoad<Road>;

void Report(benchmark::State& state, const char* phase, const Frames& frames) {
    const std::string name(phase);
    state.counters[name + "_frames"] = frames.count;
    state.counters[name + "_heaviest_ms"] = frames.heaviest;
    state.counters[name + "_heaviest_cpu_ms"] = frames.heaviestCpu;
    state.counters[name + "_wall_ms"] = frames.total;
}

// The anchor: a frame of the same program with the same canvas, nothing on it to change.
void BM_GachaEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_GachaEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

struct TenDraw {
    Frames confirm, draw, open, reveal;
};

// One 10-draw from the tap on the button; the reason when it could not run to the tenth card.
// `cold`: the direction's bundles are downloaded as the client downloads them.
const char* RunTenDraw(Road& road, Page::Gacha::GachaTopScene& top, TenDraw& out, bool cold = false) {
    auto* button = top._gachaExecuteButtonCaches[1].Get();
    if (!road.Tap(button->_button->GetGameObject(), out.confirm) ||
        !road.Until([] { return Road::Labelled("OK") != nullptr; }, out.confirm) ||
        !road.Tap(Road::Labelled("OK"), out.confirm))
        return "no confirmation to accept";
    if (!road.Until([&] { return road.ChangedTo() == "gacha_animation"; }, out.draw))
        return "the draw did not lead to the direction";
    const auto param = road.ChangedWith<SceneChangeParam::GachaParam>();
    // The fixture opens the next page itself: the navigator's own change stops here.
    road.AbortChange();
    if (!cold) road.AnswerDirectionDownloads();
    const auto before = Bench::Clock::now();
    auto* page = road.Open<GachaAnimationScene>("gacha_animation", param);
    const double instantiate = Bench::Ms(Bench::Clock::now() - before);
    if (!page || !road.Until([&] { return page->isLoadingFinish(); }, out.open))
        return "the direction page did not load";
    out.open.total += instantiate;
    out.open.heaviest = std::max(out.open.heaviest, instantiate);
    auto* direction = page->_gachaAnimation.Get();
    if (!direction || !direction->anim) return "no direction";
    // Each card waits for its tap; the tenth card's change ends the case.
    const auto shown = [&] {
        int n = 0;
        for (const auto& event : direction->_events)
            n += event == "CardChange";
        return n;
    };
    for (int card = 1; card <= 10; ++card) {
        if (!road.Until([&] { return shown() >= card; }, out.reveal)) return "a card was never shown";
        if (card == 10) break;
        if (!road.Until([&] { return direction->anim->GetCurrentAnimatorStateInfo(0).name == "Wait"; },
                        out.reveal) ||
            !road.Tap(direction->testTap->GetGameObject(), out.reveal))
            return "a card never waited for its tap";
    }
    return nullptr;
}

// A 10-draw of the common gacha from the tap on its button to the frame that shows the tenth
// card, taps scripted, bundles at hand unless `cold`: the tap and its confirmation, the draw's
// round trip up to the page change, the direction page opened with the answer the change carries
// (as the navigator opens it), and the reveal with a tap on each card. Every frame measured.
void TenDrawToTenthCard(benchmark::State& state, bool cold) {
    OpenRoad road;
    if (cold) {
        road->ServeBundlesFrom(BUILT_CONTENT);
        // The figures' textures too come from the server.
        MarrowGenerator::SetBundleLoader({});
    }
    auto* top = road->OpenTop(2);
    if (!top || top->_gachaExecuteButtonCaches.size() < 2 || !top->_gachaExecuteButtonCaches[1])
        return Skip(state, "the gacha top did not open with its 10-draw button");
    for (auto _ : state) {
        TenDraw run;
        if (const char* why = RunTenDraw(*road, *top, run, cold)) {
            state.SkipWithError(why);
            break;
        }
        Report(state, "confirm", run.confirm);
        Report(state, "draw", run.draw);
        Report(state, "open", run.open);
        Report(state, "reveal", run.reveal);
        const double heaviest =
            std::max({run.confirm.heaviest, run.draw.heaviest, run.open.heaviest, run.reveal.heaviest});
        state.counters["heaviest_frame_ms"] = heaviest;
        state.counters["heaviest_budget_pct"] = heaviest / PagesBench::FRAME_BUDGET_MS * 100.0;
        state.counters["frames_over_budget"] =
            run.confirm.over + run.draw.over + run.open.over + run.reveal.over;
        state.counters["frames"] = run.confirm.count + run.draw.count + run.open.count + run.reveal.count;
        state.counters["wall_ms"] = run.confirm.total + run.draw.total + run.open.total + run.reveal.total;
    }
}

void BM_GachaTenDrawToTenthCard(benchmark::State& state) {
    TenDrawToTenthCard(state, false);
}
BENCHMARK(BM_GachaTenDrawToTenthCard)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same 10-draw with the direction's bundles not yet at hand: its cards' pictures and figure
// textures are fetched from the loopback content server, with the download overlay, as a first
// draw fetches them.
void BM_GachaTenDrawColdBundles(benchmark::State& state) {
    TenDrawToTenthCard(state, true);
}
BENCHMARK(BM_GachaTenDrawColdBundles)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rate tab with 300 reward rows open, 600 frames, each measured.
void BM_GachaRatePopup300RowsOpen(benchmark::State& state) {
    OpenRoad road;
    auto* top = road->OpenTop(8);
    if (!top || !road->TapLabel("ガチャ詳細")) return Skip(state, "no detail popup");
    for (int i = 0; i < 40; ++i)
        road->Frame();
    if (!road->TapLabel("提供割合")) return Skip(state, "no rate tab");
    for (int i = 0; i < 20; ++i)
        road->Frame();
    GachaRatePopup* rates = nullptr;
    for (auto* popup : Engine::FindObjectsOfType<GachaRatePopup>())
        if (popup->GetGameObject()->ActiveInHierarchy()) rates = popup;
    if (!rates) return Skip(state, "no rate popup");
    std::vector<DTO::DTOGachaOddsRarity> rarities{{1, 3, 3.0f}, {2, 2, 12.0f}, {3, 1, 85.0f}};
    std::vector<DTO::DTOGachaOddsReward> rewards;
    for (int i = 0; i < RATE_ROWS; ++i)
        rewards.push_back({.id = i + 1,
                           .rarity = 1 + i % 3,
                           .assetId = 2,
                           .referenceId = 1001 + i % 7,
                           .assetNumber = 1,
                           .pickupMultiplier = i % 50 == 0 ? 2.0f : 1.0f,
                           .ascOrder = i});
    DTO::DTOGachaBundle bundle;
    bundle.id = 99;
    bundle.name = "ベンチマーク";
    rates->CreateCardOddsObjects(bundle, rarities, rewards);
    for (int i = 0; i < 10; ++i)
        road->Frame();
    for (auto _ : state) {
        Frames frames;
        for (int i = 0; i < RATE_FRAMES; ++i)
            frames.Measure(*road);
        frames.Report(state);
    }
}
BENCHMARK(BM_GachaRatePopup300RowsOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
