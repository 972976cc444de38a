#pragma once

#include "Json/Json.h"
#include "net/api/APIResponseDataBase.h"

namespace Zelvin::Networking::API {

// The payload of answers without one.
class NullResponse : public APIResponseDataBase {};
ENGINE_JSON_RECORD_DERIVED(NullResponse, APIResponseDataBase)

}  // namespace Zelvin::Networking::API
