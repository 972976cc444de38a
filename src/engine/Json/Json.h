#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// Objects keep their keys in insertion order, so records serialise in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace Engine

#define ENGINE_JSON_DETAIL_TO(field) json[#field] = record.field;
#define ENGINE_JSON_DETAIL_FROM(field)                                     \
    if (auto it = json.find(#field); it != json.end() && !it->is_null()) { \
        it->get_to(record.field);                                          \
    }

// Declares how a record is read and written, like the engine serialiser of public fields:
// fields in the order given, missing or null keys keep their defaults, unknown keys are ignored.
// Use at namespace scope, in the record's own namespace:  ENGINE_JSON_RECORD(Post, userId, name)
#define ENGINE_JSON_RECORD(Type, ...)                                                   \
    inline void to_json(::Engine::Json& json, const Type& record) {                     \
        json = ::Engine::Json::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_TO, __VA_ARGS__))   \
    }                                                                                   \
    inline void from_json(const ::Engine::Json& json, Type& record) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_FROM, __VA_ARGS__)) \
    }
