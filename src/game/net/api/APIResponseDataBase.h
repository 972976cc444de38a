#pragma once

#include "Json/Json.h"

namespace Zelvin::Networking::API {

// Base of the response payloads; polymorphic, so an answer can be looked at as a base record.
class APIResponseDataBase {
public:
    virtual ~APIResponseDataBase() = default;
};
ENGINE_JSON_RECORD(APIResponseDataBase)

}  // namespace Zelvin::Networking::API
