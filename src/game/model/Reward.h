#pragma once

#include "Json/Json.h"

namespace Logic {

// One granted asset: from a response's reward list, or made by the client from master data
// (then `reasonId` is 0).
struct Reward {
    int assetId = 0;
    int referenceId = 0;
    int assetNumber = 0;
    int reasonId = 0;
    int eventId = 0;
};
ENGINE_JSON_RECORD(Reward, assetId, referenceId, assetNumber, reasonId, eventId)

}  // namespace Logic
