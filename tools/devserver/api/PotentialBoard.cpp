/*
 * Builds a card's board block by block from the game tables and reads its open cells from one
 * 64-bit flag word. FactsOf comes first, because it checks the rarity that later lookups index by;
 * Block then lays out, values and prices five cells, and ToJson adds what depends on the player:
 * open, locked and reachable. Nothing is kept between calls.
 */
#include "devserver/api/PotentialBoard.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <utility>

namespace Tools::PotentialBoard {
namespace {

constexpr int CELLS_PER_BLOCK = 5;
constexpr int BASE_BLOCKS = 5;
constexpr int REWARD_CODE = 4;
constexpr float RATE_ONE = 0.6f;
constexpr float RATE_ALL = 0.4f;

// Weight by depth, and by rarity the sum of the weights of that rarity's blocks.
constexpr std::array<float, 8> WEIGHTS = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f};
constexpr std::array<float, 3> RARITY_DIVISORS = {9.0f, 11.2f, 13.6f};

std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        // Two digits for every byte: a dropped leading zero would shift the later characters and
        // with them the layout.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// The layout's own quicksort: equal keys do not keep their order, and the layout depends on that.
void Sort(std::vector<int>& list, const std::string& seed, int lo0, int hi0) {
    if (lo0 >= hi0) return;
    const auto key = [&](int code) { return seed[static_cast<std::size_t>(code)]; };
    int lo = lo0;
    int hi = hi0;
    const char pivot = key(list[static_cast<std::size_t>(lo + (hi - lo) / 2)]);
    while (true) {
        // Strict comparisons stop at keys equal to the pivot, so equal codes are swapped too: with
        // four equal keys, 0, 1, 2, 3 ends as 2, 3, 0, 1.
        while (lo < hi0 && key(list[static_cast<std::size_t>(lo)]) < pivot)
            ++lo;
        while (hi > lo0 && pivot < key(list[static_cast<std::size_t>(hi)]))
            --hi;
        if (lo > hi) break;
        std::swap(list[static_cast<std::size_t>(lo)], list[static_cast<std::size_t>(hi)]);
        ++lo;
        --hi;
    }
    // hi is now below lo; a code left between them has the pivot's key and is already in place.
    if (lo0 < hi) Sort(list, seed, lo0, hi);
    if (lo < hi0) Sort(list, seed, lo, hi0);
}

// Positions 1 to 4 of a block: the stat codes 0 (all) to 3 in the card's order; 5 is the reward.
std::vector<int> Codes(int masterId, int depth) {
    std::vector<int> codes{0, 1, 2, 3};
    // The key of a code is the digest's character at that index, so just the first four count: a
    // digest starting with c15a gives the order 1, 2, 3, 0.
    const std::string seed = Md5Hex(std::to_string(masterId) + std::to_string(depth) + "4");
    Sort(codes, seed, 0, 3);
    codes.push_back(REWARD_CODE);
    return codes;
}

float Gain(const CardFacts& card, int depth, int stat, float rate) {
    const float half = card.spread[stat - 1] * 0.5f;
    const float share = WEIGHTS[static_cast<std::size_t>(depth - 1)] /
                        RARITY_DIVISORS[static_cast<std::size_t>(card.rarity - 1)];
    const float gain = half * share;
    return gain * rate;
}

// Takes the first row of the type's cost table for this rarity and depth. Without one the cell
// keeps price 0, so a caller must look at priced to tell a missing price from a price of 0.
void Price(const GameData& data, const char* type, const CardFacts& card, Cell& cell) {
    const DevTable* table = data.Table(std::string("card/potential/cost/") + type);
    if (!table) return;
    for (const auto& row : table->Rows()) {
        if (table->Int(row, "rarity") != card.rarity || table->Int(row, "depth") != cell.depth) continue;
        cell.priced = true;
        cell.price = table->Int(row, "price");
        for (int k = 0; k < 3; ++k) {
            const std::string n = std::to_string(k + 1);
            cell.jewels[k][0] = table->Int(row, "selfJewelRarity" + n);
            cell.jewels[k][1] = table->Int(row, "selfJewelNumber" + n);
        }
        return;
    }
}

}  // namespace

std::optional<CardFacts> FactsOf(const GameData& data, int masterId) {
    const DevTable* cards = data.Table("card");
    const DevTable::Row* row = cards ? cards->FindById(masterId) : nullptr;
    if (!row) return std::nullopt;
    CardFacts card;
    card.masterId = masterId;
    card.rarity = cards->Int(*row, "rarity");
    card.attribute = cards->Int(*row, "attribute");
    // Gain divides by RARITY_DIVISORS[rarity - 1], so a rarity outside the array must stop here.
    if (card.rarity < 1 || card.rarity > static_cast<int>(RARITY_DIVISORS.size())) return std::nullopt;
    for (int n = 1; n <= 3; ++n)
        card.spread[n - 1] = static_cast<float>(cards->Int(*row, "maxParam" + std::to_string(n)) -
                                                cards->Int(*row, "baseParam" + std::to_string(n)));
    return card;
}

int Blocks(int rarity) {
    return rarity + BASE_BLOCKS;
}

// Cell 1 is bit 0 and cell 40, the last of a rarity 3 board, is bit 39, so the wrap at 60 is not
// reached on a board. Ids below 1 have no bit and read as closed.
std::int64_t Bit(int id) {
    return id < 1 ? 0 : static_cast<std::int64_t>(std::uint64_t{1} << ((id - 1) % 60));
}

bool IsOpen(int id, std::int64_t flags) {
    return (flags & Bit(id)) != 0;
}

// depth must lie in 1 to Blocks(rarity): it indexes the weights, whose eight entries just cover
// the eight blocks of rarity 3.
std::vector<Cell> Block(const GameData& data, const CardFacts& card, int depth) {
    std::vector<Cell> cells;
    const std::vector<int> codes = Codes(card.masterId, depth);
    const DevTable* rewards = data.Table("card/potential/reward");
    const DevTable::Row* reward = rewards ? rewards->FindById(card.masterId) : nullptr;
    for (int position = 1; position <= CELLS_PER_BLOCK; ++position) {
        const int code = codes[static_cast<std::size_t>(position - 1)];
        Cell cell;
        cell.id = CELLS_PER_BLOCK * (depth - 1) + position;
        cell.depth = depth;
        cell.position = position;
        if (code == REWARD_CODE) {
            cell.type = "reward";
            Price(data, "reward", card, cell);
            if (reward) {
                const std::string n = std::to_string(depth);
                cell.rewardAssetId = rewards->Int(*reward, "assetId" + n);
                cell.rewardReferenceId = rewards->Int(*reward, "referenceId" + n);
                cell.rewardNumber = rewards->Int(*reward, "assetNumber" + n);
            }
        } else if (code == 0) {
            cell.type = "all";
            cell.param1 = Gain(card, depth, 1, RATE_ALL);
            cell.param2 = Gain(card, depth, 2, RATE_ALL);
            cell.param3 = Gain(card, depth, 3, RATE_ALL);
            Price(data, "all", card, cell);
        } else {
            cell.type = "normal";
            // The code also picks which one of param1 to param3 gets the gain; the other two stay
            // 0.
            cell.attributeId = code;
            (code == 1   ? cell.param1
             : code == 2 ? cell.param2
                         : cell.param3) = Gain(card, depth, code, RATE_ONE);
            Price(data, "normal", card, cell);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Rarity 1 with talent 0 locks blocks 3 to 6; a talent step frees one more block, and talent 4
// frees the whole board at any rarity.
bool IsLocked(const CardFacts& card, int talent, int depth) {
    return depth >= card.rarity + 2 + talent;
}

bool IsReachable(int id, int depth, int position, std::int64_t flags) {
    if (id == 1) return true;
    if (position != 1 && IsOpen(id - 1, flags)) return true;
    if (position == 4 && IsOpen(id - 3, flags)) return true;
    // 5 × depth - 7 is position 3 of the block before: 3 for block 2, 8 for block 3.
    return position == 1 && depth > 1 && IsOpen(CELLS_PER_BLOCK * depth - 7, flags);
}

// isPrev is the reverse of reachable: true while the way to the cell is still closed. A closed
// cell can be opened when both isPrev and isLock are false.
nlohmann::ordered_json ToJson(const Cell& cell, const CardFacts& card, int talent, std::int64_t flags) {
    const bool reward = cell.type == "reward";
    return {{"id", cell.id},
            {"type", cell.type},
            {"attributeId", cell.attributeId},
            {"depth", cell.depth},
            {"position", cell.position},
            {"param1", cell.param1},
            {"param2", cell.param2},
            {"param3", cell.param3},
            {"prevId", 0},
            {"isOpen", IsOpen(cell.id, flags)},
            {"isLock", IsLocked(card, talent, cell.depth)},
            {"isPrev", !IsReachable(cell.id, cell.depth, cell.position, flags)},
            {"isNew", false},
            {"rewardId", reward ? cell.rewardAssetId : 0},
            {"rewardMstId", reward ? cell.rewardReferenceId : 0}};
}

}  // namespace Tools::PotentialBoard
