/*
 * Declares the friend list call and FriendResponse, the answer type that the history, register,
 * cancel, reject and release calls share.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Friend.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// The list call takes no parameters, so the record has no fields.
struct FriendPost {};
ENGINE_JSON_RECORD_DECLARE(FriendPost)

class FriendResponse : public ResponseBase {
public:
    // No value and an empty vector are two states: no list at all, or a list without friends. Test
    // it before dereferencing.
    std::optional<std::vector<::Logic::Friend>> Friend;
};
ENGINE_JSON_RECORD_DERIVED(FriendResponse, ResponseBase, Friend)

// "friend/find": the friend list.
class FriendRequest final : public Zelvin::Networking::API::JsonAPIRequest<FriendPost, FriendResponse> {
public:
    FriendRequest();
    ~FriendRequest() override;

    static constexpr std::string_view API_NAME = "friend/find";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendRequest)
