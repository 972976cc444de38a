/*
 * Times the card list page and its sort on one large collection, each next to a baseline measured
 * in the same program. The benchmarks share one road: the first one opens it and fills the
 * player's cards, the middle ones only borrow it, and the last one closes it, so they depend on
 * running in the order they are registered. When the opening did not happen, the borrowing
 * benchmarks skip with an error instead of running. Frame timings go through one collector that
 * turns the samples into counters, while the sort pair relies on the library's own timing.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "BenchRoad.h"
#include "BenchTime.h"
#include "CardPagesFixture.h"
#include "Render/RenderSystem.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/CardListController.h"
#include "pages/cards/CardSortRules.h"

namespace {

using Bench::Clock;
using Bench::Ms;
using Page::CardTop::CardListController;
using PagesBench::FRAME_BUDGET_MS;
constexpr int CARDS = 500;

// The card list against the dev server for the "cards" player, its 41 cards copied up to 500
// (new ids, the same masters), the built content's pictures and figures served over loopback.
class Road : public PagesBench::Road<CardPagesTest::CardPagesFixture> {
public:
    using CardPagesFixture::OpenList;
    using CardPagesFixture::ServeBuiltBundles;
    // Needs at least one card already held, since the source index is a remainder by the original
    // count. With 41 cards the first copy has id 10001 and comes from index 10001 % 41 = 38, then
    // 39, 40, 0 and so on, until 459 copies end at id 10459.
    void FiveHundredCards() {
        auto& held = LocalData::User->Card;
        // A copy of the list, because the loop appends to the held one: the remainder must stay
        // over the originals alone.
        const auto originals = held;
        for (int id = 10001; static_cast<int>(held.size()) < CARDS; ++id) {
            // A new Card object rather than another pointer to the same one, so setting the id
            // leaves the original untouched.
            auto copy = std::make_shared<Card>(*originals[static_cast<std::size_t>(id) % originals.size()]);
            copy->id = id;
            held.push_back(std::move(copy));
        }
    }
    bool Drawn(bool drawn) {
        if (!drawn) {
            Engine::RenderSystem::Detach();
            return true;
        }
        return static_cast<bool>(PagesTest::AttachCanvas());
    }
};

// Hands out the owning pointer by reference, so one benchmark can fill it and another can empty
// it.
std::unique_ptr<Road>& Shared() {
    return PagesBench::SharedRoad<Road>();
}

// Frames measured one by one: the median and the heaviest, against the budget.
struct Frames {
    std::vector<double> ms;
    void Measure(Road& road) {
        const auto before = Clock::now();
        road.Frame();
        ms.push_back(Ms(Clock::now() - before));
    }
    // Works on a copy because nth_element reorders its range and the samples should keep their
    // frame order. An even count gives the upper of the two middle values, not their mean: for 300
    // frames, index 150 of the sorted order.
    [[nodiscard]] double Median() const {
        if (ms.empty()) return 0.0;
        auto sorted = ms;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        return sorted[sorted.size() / 2];
    }
    [[nodiscard]] double Heaviest() const {
        return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
    }
    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(ms.size());
        state.counters["median_frame_ms"] = Median();
        state.counters["heaviest_frame_ms"] = Heaviest();
        state.counters["heaviest_budget_pct"] = Heaviest() / FRAME_BUDGET_MS * 100.0;
        state.counters["median_budget_pct"] = Median() / FRAME_BUDGET_MS * 100.0;
    }
};

bool Ready(benchmark::State& state) {
    if (Shared()) return true;
    // Once the error is set, the loop below runs no iterations.
    state.SkipWithError("no card road (the opening benchmark failed)");
    for (auto _ : state) {
    }
    return false;
}

// The anchor: a frame of the same program, the same canvas attached, nothing on it to change.
// Argument: 0 headless, 1 drawn.
void BM_CardEmptyFrameAnchor(benchmark::State& state) {
    auto& road = Shared();
    // Only the first run builds the road; the run with the other argument finds it open and just
    // switches drawing.
    if (!road) {
        road = std::make_unique<Road>();
        road->Open();
        road->ServeBuiltBundles();
        road->FiveHundredCards();
    }
    road->Drawn(state.range(0) == 1);
    // Unmeasured frames, so work set off by opening the road or switching the canvas stays out of
    // the samples.
    for (int i = 0; i < 10; ++i)
        road->Frame();
    Frames frames;
    for (auto _ : state)
        frames.Measure(*road);
    frames.Report(state);
}
BENCHMARK(BM_CardEmptyFrameAnchor)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// 500 cards flung from the top to the end of the list and back: every frame of the drags and the
// inertia measured. Argument: 0 headless, 1 drawn.
void BM_CardListFling500(benchmark::State& state) {
    if (!Ready(state)) return;
    auto& road = Shared();
    road->Drawn(state.range(0) == 1);
    auto* page = road->OpenList();
    if (!page || page->cardList.size() != CARDS) {
        state.SkipWithError("the list did not open on 500 cards");
        for (auto _ : state) {
        }
        return;
    }
    auto* list = page->scroller.Get();
    for (auto _ : state) {
        // Each pass starts from the top, and the frame that applies the jump is not measured.
        list->SetScrollPosition(0.0f);
        road->Frame();
        Frames frames;
        // Shared by both directions, so the limit of 400 covers the way down and the way back
        // together.
        int flings = 0;
        // The goal is checked only between flings, so a fling that arrives early is still measured
        // until the list rests. The inner loop measures a frame before testing, which lets the
        // simulated drag begin before the list is asked whether it moves. A refused drag ends the
        // direction, and the checks after both flings report it.
        const auto fling = [&](float dy, auto reached) {
            while (!reached() && flings < 400) {
                Engine::InputSimulator sim;
                if (!sim.Drag(list->GetGameObject(), {0.0f, dy}, 4)) break;
                ++flings;
                do {
                    frames.Measure(*road);
                } while (!sim.Idle() || list->IsDragging() || list->IsScrolling() || list->IsSnapping());
            }
        };
        fling(400.0f, [&] { return list->ScrollPosition() >= list->ScrollSize() - 1.0f; });
        // Kept now, because the fling back moves the list away from the end.
        const bool end = list->ScrollPosition() >= list->ScrollSize() - 1.0f;
        fling(-400.0f, [&] { return list->ScrollPosition() <= 1.0f; });
        frames.Report(state);
        state.counters["flings"] = flings;
        if (!end || list->ScrollPosition() > 1.0f)
            state.SkipWithError("the end and the start were not both reached");
    }
    // The page goes before the next benchmark, with two frames for its removal to be processed.
    Engine::Object::Destroy(page->GetGameObject());
    for (int i = 0; i < 2; ++i)
        road->Frame();
}
BENCHMARK(BM_CardListFling500)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Both sort benchmarks walk this same array, so one iteration of either covers the same eight
// orders.
constexpr CardOrdrType ORDERS[] = {CardOrdrType::RARITY,           CardOrdrType::LEVEL,
                                   CardOrdrType::GALLANP,          CardOrdrType::RECENT,
                                   CardOrdrType::ATTRIBUTE_MENTAL, CardOrdrType::ATTRIBUTE_BEAUTY,
                                   CardOrdrType::ATTRIBUTE_VITAL,  CardOrdrType::NAME};

// The list's sort of 500 cards (keys read from the cards, the stable sort, the filter) for the
// eight orders, descending.
void BM_CardSortEightOrders(benchmark::State& state) {
    if (!Ready(state)) return;
    const auto& cards = LocalData::User->Card;
    for (auto _ : state) {
        for (auto order : ORDERS)
            benchmark::DoNotOptimize(Page::CardTop::SortCards(cards, order, false, {}));
    }
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_CardSortEightOrders)->Unit(benchmark::kMicrosecond);

// The anchor: std::stable_sort of the same (key, character, master) tuples, made beforehand.
void BM_CardSortEightOrdersStableSortAnchor(benchmark::State& state) {
    if (!Ready(state)) return;
    using Key = std::variant<int, float, std::string>;
    using Tuple = std::tuple<Key, int, int, std::size_t>;
    std::vector<std::vector<Tuple>> made;
    const auto& cards = LocalData::User->Card;
    // Keys are gathered outside the timed loop, so the anchor's time holds no card or master
    // lookups.
    for (auto order : ORDERS) {
        std::vector<Tuple> tuples;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto& card = *cards[i];
            Key key;
            switch (order) {
                case CardOrdrType::RARITY:
                    key = card.Master().rarity;
                    break;
                case CardOrdrType::LEVEL:
                    key = card.Level();
                    break;
                case CardOrdrType::GALLANP:
                    key = card.TotalPerformance();
                    break;
                case CardOrdrType::RECENT:
                    key = card.createdAt.value_or("");
                    break;
                case CardOrdrType::ATTRIBUTE_MENTAL:
                    key = card.Mentality();
                    break;
                case CardOrdrType::ATTRIBUTE_BEAUTY:
                    key = card.Beauty();
                    break;
                case CardOrdrType::ATTRIBUTE_VITAL:
                    key = card.Vitality();
                    break;
                case CardOrdrType::NAME:
                    key = Zelvin::Game::MasterDataAccessor::chara->Find(card.Master().charaId).kana;
                    break;
            }
            // The index rides along as payload; the comparison below never reads it.
            tuples.emplace_back(std::move(key), card.Master().charaId, card.masterId, i);
        }
        made.push_back(std::move(tuples));
    }
    for (auto _ : state) {
        for (const auto& tuples : made) {
            // Sorting in place would hand later iterations already sorted input, so each pass
            // sorts a fresh copy, and that copying is part of the measured time.
            auto copy = tuples;
            std::stable_sort(copy.begin(), copy.end(), [](const Tuple& a, const Tuple& b) {
                // Swapped operands put larger keys first, while ties go by ascending character,
                // then master. Keys 9, 5, 5 with characters 4, 7, 2 come out as characters 4, 2,
                // 7. Copies of one card tie on all three and keep their input order.
                if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(b) < std::get<0>(a);
                if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
                return std::get<2>(a) < std::get<2>(b);
            });
            benchmark::DoNotOptimize(copy.data());
        }
    }
}
BENCHMARK(BM_CardSortEightOrdersStableSortAnchor)->Unit(benchmark::kMicrosecond);

// Closes the road last.
void BM_CardRoadClose(benchmark::State& state) {
    for (auto _ : state) {
    }
    // Nothing to close when the road was never opened.
    if (auto& road = Shared()) {
        road->Close();
        road.reset();
    }
}
BENCHMARK(BM_CardRoadClose)->Iterations(1);

}  // namespace
