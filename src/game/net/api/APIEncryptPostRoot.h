#pragma once

#include <string>

#include "Json/Json.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Networking::API {

// The encrypted request body: `d` is the Base64 text of the cipher text.
struct APIEncryptPostRoot {
    std::string d;

    APIEncryptPostRoot() = default;
    explicit APIEncryptPostRoot(ByteSpan cipher);
};
ENGINE_JSON_RECORD(APIEncryptPostRoot, d)

}  // namespace Zelvin::Networking::API
