/*
 * Holds the direction data of gacha draws, a list of GachaDirection inside Gacha, which both the
 * draw and the tutorial answers carry.
 */
#pragma once

#include <string>
#include <vector>

#include "Json/Json.h"

namespace API::Gacha {

struct GachaDirection {
    std::vector<int> charaIdList;
    int maxRarity = 0;
    int directionType = 0;
    int winCharaId = 0;
    int loseCharaId = 0;
    int isRight = 0;
};
ENGINE_JSON_RECORD_DECLARE(GachaDirection)

struct Gacha {
    std::vector<::API::Gacha::GachaDirection> Direction;
};
ENGINE_JSON_RECORD_DECLARE(Gacha)

}  // namespace API::Gacha
