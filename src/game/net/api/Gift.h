#pragma once

#include "Json/Json.h"

namespace API {

// One friend gift notice of an answer.
struct Gift {
    int count = 0;
    int point = 0;
};
ENGINE_JSON_RECORD(Gift, count, point)

}  // namespace API
