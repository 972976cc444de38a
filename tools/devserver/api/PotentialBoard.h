#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/api/GameData.h"

// The server's view of a card's potential board: rarity + 5 blocks of five cells, cell id
// 5 × (block − 1) + position, open bit (id − 1) of `flagPotential`. The layout of a block (which
// stat each of positions 1 to 4 raises) comes from an MD5 digest of the card's master id and the
// block; the client rebuilds the same layout from the same rule, so the two must agree cell by cell.
namespace Tools::PotentialBoard {

// One cell: its place, what it raises, what opening it costs and, for a reward cell, what it gives.
struct Cell {
    int id = 0;
    // "normal", "all" or "reward".
    std::string type;
    // 1 to 3 for "normal" cells, 0 otherwise.
    int attributeId = 0;
    int depth = 0;
    int position = 0;
    float param1 = 0;
    float param2 = 0;
    float param3 = 0;
    // The cost row of the cell's type, rarity and depth; not found when the master lacks it.
    bool priced = false;
    int price = 0;
    // {rarity, number} of up to three jewels; rarity 0: none.
    int jewels[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    // The block reward of a reward cell (asset 0: none).
    int rewardAssetId = 0;
    int rewardReferenceId = 0;
    int rewardNumber = 0;
};

// The card master row and rarity a board is built for; none when the card has no board (no master
// row, or a rarity the board rules do not cover).
struct CardFacts {
    int masterId = 0;
    int rarity = 0;
    // The card's own attribute: the jewels of "all" and reward cells are of it.
    int attribute = 0;
    float spread[3] = {0, 0, 0};
};
std::optional<CardFacts> FactsOf(const GameData& data, int masterId);

int Blocks(int rarity);
bool IsOpen(int id, std::int64_t flags);
std::int64_t Bit(int id);

// The five cells of block `depth` in position order.
std::vector<Cell> Block(const GameData& data, const CardFacts& card, int depth);

// Whether a closed cell may be opened now: its predecessor is open (within a block 1 → 2 → 3 → 4 → 5
// with a second way 1 → 4; block d + 1 after position 3 of block d), and its block is unlocked by
// the card's talent (blocks from rarity + 2 + talent on stay locked).
bool IsLocked(const CardFacts& card, int talent, int depth);
bool IsReachable(int id, int depth, int position, std::int64_t flags);

// The cell in the JSON form of the client's board record.
nlohmann::ordered_json ToJson(const Cell& cell, const CardFacts& card, int talent, std::int64_t flags);

}  // namespace Tools::PotentialBoard
