#pragma once

#include "Json/Json.h"

namespace Logic {

// One present-box entry; `jsonMessage` holds its message parameters as a JSON object text.
struct Present {
    int id = 0;
    int kindId = 0;
    int reasonId = 0;
    int assetId = 0;
    int referenceId = 0;
    int assetNumber = 0;
    Engine::OptionalText jsonMessage;
    Engine::OptionalText receivedAt;
    Engine::OptionalText expiredAt;
    Engine::OptionalText createdAt;
};
ENGINE_JSON_RECORD(Present, id, kindId, reasonId, assetId, referenceId, assetNumber, jsonMessage, receivedAt,
                   expiredAt, createdAt)

}  // namespace Logic
