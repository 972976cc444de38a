#pragma once

#include <string>

#include "Json/Json.h"

namespace Logic {

// The cost of opening one cell: up to three jewel kinds by rarity (0 = none) and their counts, or
// the price in diamonds.
struct MassPrice {
    int jewelRarity1 = 0;
    int jewelRarity2 = 0;
    int jewelRarity3 = 0;
    int jewelRarity1Num = 0;
    int jewelRarity2Num = 0;
    int jewelRarity3Num = 0;
    int price = 0;
};

// The reward of one block; `assetId` 0 means none.
struct BlockReward {
    int assetId = 0;
    int referenceId = 0;
    int assetNumber = 0;
};

// One cell of a card's potential board.
struct PotentialPiece {
    int id = 0;
    Engine::OptionalText type;
    int attributeId = 0;
    int depth = 0;
    int position = 0;
    float param1 = 0;
    float param2 = 0;
    float param3 = 0;
    int prevId = 0;
    bool isOpen = false;
    bool isLock = false;
    bool isPrev = false;
    bool isNew = false;
    int rewardId = 0;
    int rewardMstId = 0;
    // Not in JSON.
    MassPrice massPrice{};
};
ENGINE_JSON_RECORD(PotentialPiece, id, type, attributeId, depth, position, param1, param2, param3, prevId,
                   isOpen, isLock, isPrev, isNew, rewardId, rewardMstId)

}  // namespace Logic
