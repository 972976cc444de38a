/*
 * Declares the call that fetches the memory progress. It posts NullPost, as it takes no
 * parameters.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API::Memory {

// Adds no fields of its own, so what the answer carries is read through the members inherited from
// ResponseBase. The separate type still gives this call its own record.
class MemoryGetResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(MemoryGetResponse, ResponseBase)

// "memory/get": the memory progress of the characters.
class MemoryView final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost, MemoryGetResponse> {
public:
    MemoryView();
    ~MemoryView() override;

    static constexpr std::string_view API_NAME = "memory/get";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Memory

CLIENT_ENDPOINT_EXTERN(::API::Memory::MemoryView)
