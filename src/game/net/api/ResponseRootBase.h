#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"

namespace Zelvin::Networking::API {

// The common part of every answer: result (0 = success), server time "yyyy-MM-dd HH:mm:ss" and
// the error text.
struct ResponseRootBase {
    int r = 0;
    std::string t;
    std::string ed;
};

// `t` only feeds the server clock, so a time of the wrong type is read as absent rather than
// making the whole answer unreadable.
void EngineJsonWriteFields(::Engine::Json& json, const ResponseRootBase& record);
void EngineJsonReadFields(const ::Engine::Json& json, ResponseRootBase& record);
void to_json(::Engine::Json& json, const ResponseRootBase& record);
void from_json(const ::Engine::Json& json, ResponseRootBase& record);
bool EngineJsonPullKey(::Engine::JsonCursor& in, std::string_view key, ResponseRootBase& record, bool& known);

}  // namespace Zelvin::Networking::API
