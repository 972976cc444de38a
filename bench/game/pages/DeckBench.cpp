// The automatic team over a 500-card player: every attribute filter with every order (16 pairs),
// beside the anchor of one stable sort of the same cards by the same kind of key, in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "MasterDataFixture.h"
#include "masterdata/records/DTOCard.h"
#include "model/Card.h"
#include "pages/cards/DeckController.h"

namespace {

using Page::CardTop::DeckController;
using Recommend = DeckController::RecommendedDeckEnum;

constexpr int CARDS = 500;
constexpr int MASTERS = 120;

struct Player {
    Player() {
        std::vector<DTO::DTOCard> rows;
        for (int id = 1; id <= MASTERS; ++id)
            rows.push_back({.id = id,
                            .attribute = 1 + id % 3,
                            .rarity = 1 + id % 3,
                            .baseParam1 = (id * 37) % 200,
                            .baseParam2 = (id * 53) % 200,
                            .baseParam3 = (id * 71) % 200});
        master.Put<DTO::DTOCard>("card", rows);
        for (int i = 1; i <= CARDS; ++i) {
            auto card = std::make_shared<Card>();
            card->id = i;
            card->masterId = 1 + (i * 7) % MASTERS;
            card->potentialParam1 = static_cast<float>(i % 13);
            cards.push_back(card);
        }
    }
    TestSupport::MasterDataFixture master;
    std::vector<std::shared_ptr<Card>> cards;
};

Player& ThePlayer() {
    static Player player;
    return player;
}

void BM_RecommendedTeam16Pairs(benchmark::State& state) {
    auto& player = ThePlayer();
    for (auto _ : state)
        for (int attribute = 0; attribute < 4; ++attribute)
            for (int status = 0; status < 4; ++status)
                benchmark::DoNotOptimize(DeckController::MakeRecomendedDeck(
                    player.cards, static_cast<Recommend>(attribute), static_cast<Recommend>(status)));
}
BENCHMARK(BM_RecommendedTeam16Pairs)->Unit(benchmark::kMicrosecond);

// Anchor: 16 stable sorts of all 500 cards by a stat read the same way, keys taken once a sort.
void BM_StableSortAnchor16(benchmark::State& state) {
    auto& player = ThePlayer();
    for (auto _ : state)
        for (int pass = 0; pass < 16; ++pass) {
            std::vector<std::pair<float, std::shared_ptr<Card>>> keyed;
            keyed.reserve(player.cards.size());
            for (const auto& card : player.cards)
                keyed.emplace_back(card->TotalPerformance(), card);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            benchmark::DoNotOptimize(keyed.data());
        }
}
BENCHMARK(BM_StableSortAnchor16)->Unit(benchmark::kMicrosecond);

}  // namespace
