#pragma once

#include <optional>
#include <vector>

#include "Json/Json.h"
#include "model/PotentialPiece.h"

namespace Logic {

// The boards the server would send for some cards; the client builds its own.
struct PotentialCard {
    int userCardId = 0;
    std::optional<std::vector<PotentialPiece>> pieceList;
};
ENGINE_JSON_RECORD(PotentialCard, userCardId, pieceList)

struct PotentialD {
    std::optional<std::vector<PotentialCard>> Card;
};
ENGINE_JSON_RECORD(PotentialD, Card)

}  // namespace Logic
