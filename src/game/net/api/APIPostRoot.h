#pragma once

#include "Json/Json.h"

namespace Zelvin::Networking::API {

// The plain request body: an object whose only member `d` holds the post record.
template <class Data>
struct APIPostRoot {
    Data d{};
};

template <class Data>
void EngineJsonWriteFields(::Engine::Json& json, const APIPostRoot<Data>& record) {
    ::Engine::JsonDetail::WriteField(json, "d", record.d);
}
template <class Data>
void EngineJsonReadFields(const ::Engine::Json& json, APIPostRoot<Data>& record) {
    ::Engine::JsonDetail::ReadField(json, "d", record.d);
}
template <class Data>
void to_json(::Engine::Json& json, const APIPostRoot<Data>& record) {
    ::Engine::JsonDetail::WriteValue(json, record);
}
template <class Data>
void from_json(const ::Engine::Json& json, APIPostRoot<Data>& record) {
    ::Engine::JsonDetail::ReadForNlohmann(json, record);
}

}  // namespace Zelvin::Networking::API
