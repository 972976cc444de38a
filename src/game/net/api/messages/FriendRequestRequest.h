/*
 * Declares the call that sends friend requests, and the post record that the cancel, reject and
 * release calls include from here.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/FriendRequest.h"

namespace API {

struct FriendRequestPost {
    // A list, so one call can address several players; a single player is a list of one id. It
    // starts empty.
    std::vector<std::string> targetPlayerIdList;
};
ENGINE_JSON_RECORD_DECLARE(FriendRequestPost)

// "friend/register": sends friend requests.
class FriendRequestRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendRequestPost, FriendResponse> {
public:
    FriendRequestRequest();
    ~FriendRequestRequest() override;

    static constexpr std::string_view API_NAME = "friend/register";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendRequestRequest)
