#pragma once

#include <string>

#include "Json/Json.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

// An encrypted answer: `d` is the Base64 text of the payload's cipher text.
struct APIEncryptResponseRoot : ResponseRootBase {
    std::string d;
};

void EngineJsonWriteFields(::Engine::Json& json, const APIEncryptResponseRoot& record);
void EngineJsonReadFields(const ::Engine::Json& json, APIEncryptResponseRoot& record);
void to_json(::Engine::Json& json, const APIEncryptResponseRoot& record);
void from_json(const ::Engine::Json& json, APIEncryptResponseRoot& record);

}  // namespace Zelvin::Networking::API
