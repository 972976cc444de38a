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

}  // namespace Zelvin::Networking::API
