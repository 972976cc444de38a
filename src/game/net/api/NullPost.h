#pragma once

#include "Json/Json.h"

namespace Zelvin::Networking::API {

// The post record of requests without parameters: {"d":{}} when it is sent at all.
struct NullPost {};
ENGINE_JSON_RECORD(NullPost)

}  // namespace Zelvin::Networking::API
