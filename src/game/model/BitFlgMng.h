#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/EnumList.h"
#include "model/PotentialPiece.h"

class Card;

// The rules of the potential board and of a card's lock bits. The board is rebuilt from the card's
// master id alone: the attribute order of a block comes from an MD5 digest and one particular
// quicksort, whose handling of ties is part of the layout.
class BitFlgMng {
public:
    using Board = std::map<int, std::vector<Logic::PotentialPiece>>;

    static constexpr int BIT_SHARD_NUMBER = 60;
    static constexpr int BASE_BLOCK = 5;
    static constexpr int BASE_MASS = 30;
    static constexpr float PARAM_RATE_ALL = 0.4f;
    static constexpr float PARAM_RATE_ONE = 0.6f;

    // Depth -> weight, and rarity -> the sum of the weights of that rarity's blocks.
    static const std::map<int, float>& weightList();
    static const std::map<int, float>& rarityRateList();

    static std::int64_t GetTargetBit(int id);
    static bool Is(int id, std::int64_t field);
    static int GetBitGroupNo(int id);
    static std::vector<Zelvin::Game::EnumList::LockType> IsLock(int protection);
    static int MaxBlock(int rarity) { return rarity + BASE_BLOCK; }
    // The board; also rewrites the card's potential stats. A card without a board rule (no master
    // row, a rarity outside 1 to 3) gets an empty board and no gains.
    static Board GetBlockInfo(Card& card);
    static std::string CalcMd5(std::string_view srcStr, const std::vector<int>& list);
    static void Execute(std::vector<int>& randList, std::string_view seedString);
    // 0 outside the tables.
    static float MakeParam(int rarity, int depth, float point, float all_rate);
    static float GetParam(Card& card, const Logic::PotentialPiece& mass, int attribute);
    static std::vector<Logic::BlockReward> GetMassRewardList(const Card& card);
    static int GetPotentialOpenRate(Card& card);

    // Whether the board rules cover this rarity.
    static bool HasBoard(int rarity);
};
