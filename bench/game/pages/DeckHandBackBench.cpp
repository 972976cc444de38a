// The team editor shown again after a pick in the card list, for a player of 500 cards: from the
// hand-back to the first frame the editor takes taps, frame by frame against the budget, beside
// the empty frames of the same program.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchRoad.h"
#include "CardPagesFixture.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/DeckController.h"

namespace {

using Page::CardTop::DeckController;
using CardParam = SceneChangeParam::CardParam;
using PagesBench::Frames;

constexpr int CARDS = 500;

class Road : public PagesBench::Road<CardPagesTest::CardPagesFixture> {
public:
    using PagesBench::Road<CardPagesTest::CardPagesFixture>::Open;
    using CardPagesFixture::HandBackTo;
    using CardPagesFixture::NewMaster;
    using CardPagesFixture::Open;
    // The content's player, grown to 500 cards by copies of its own, with the editor open.
    DeckController* OpenEditor() {
        auto& cards = LocalData::User->Card;
        const auto owned = cards;
        for (int i = 0; static_cast<int>(cards.size()) < CARDS; ++i) {
            auto copy = std::make_shared<Card>(*owned[static_cast<std::size_t>(i) % owned.size()]);
            copy->id = 100000 + i;
            cards.push_back(copy);
        }
        auto* page = Open<DeckController>("deck", std::shared_ptr<CardParam>());
        if (!page) return nullptr;
        page->OnInAnimationBegin({"deck", page});
        SettleOpened(*page);
        return page;
    }
};
using OpenRoad = PagesBench::OpenRoad<Road>;

void BM_DeckEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_DeckEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_DeckBackAfterAPick500(benchmark::State& state) {
    OpenRoad road;
    auto* page = road->OpenEditor();
    if (!page) return PagesBench::Skip(state, "the editor did not open");
    auto card = Road::NewMaster(*page->CurrentDeck());
    if (!card) return PagesBench::Skip(state, "no card of another master");
    // The hand-back runs as the navigator runs it, at the start of the first frame, and is
    // counted in that frame.
    struct Shown {
        Road& road;
        DeckController& page;
        std::shared_ptr<Card> card;
        bool handedBack = false;
        void Frame() {
            if (!handedBack) Road::HandBackTo(page, 4, card);
            handedBack = true;
            road.Frame();
        }
    };
    for (auto _ : state) {
        Frames frames;
        Shown shown{*road, *page, card};
        frames.Measure(shown);
        while (!page->isLoadingFinish() && frames.count < 6000)
            frames.Measure(shown);
        frames.Report(state);
        bool placed = false;
        for (const auto& held : page->CurrentDeck()->CardList())
            placed = placed || (held && held->id == card->id);
        if (!placed) state.SkipWithError("the pick was not placed in the team");
        state.counters["cards"] = static_cast<double>(LocalData::User->Card.size());
    }
}
BENCHMARK(BM_DeckBackAfterAPick500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
