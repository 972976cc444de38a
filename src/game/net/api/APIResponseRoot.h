/*
 * Pairs the base members of an answer with a typed payload and gives the pair its own JSON hooks.
 * to_json and from_json go through the engine's JSON helpers, while the two field functions handle
 * the base members first and then the payload.
 */
#pragma once

#include "Json/Json.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

// A plain answer: the common members, then `d`, the payload object.
template <class Response>
struct APIResponseRoot : ResponseRootBase {
    Response d{};
};

template <class Response>
void EngineJsonWriteFields(::Engine::Json& json, const APIResponseRoot<Response>& record) {
    // The cast picks the overload for the base; without it this call would resolve to this same
    // template and recurse without end.
    EngineJsonWriteFields(json, static_cast<const ResponseRootBase&>(record));
    ::Engine::JsonDetail::WriteField(json, "d", record.d);
}
template <class Response>
void EngineJsonReadFields(const ::Engine::Json& json, APIResponseRoot<Response>& record) {
    EngineJsonReadFields(json, static_cast<ResponseRootBase&>(record));
    ::Engine::JsonDetail::ReadField(json, "d", record.d);
}
template <class Response>
void to_json(::Engine::Json& json, const APIResponseRoot<Response>& record) {
    ::Engine::JsonDetail::WriteValue(json, record);
}
template <class Response>
void from_json(const ::Engine::Json& json, APIResponseRoot<Response>& record) {
    ::Engine::JsonDetail::ReadForNlohmann(json, record);
}

}  // namespace Zelvin::Networking::API
