/*
 * Declares the call that withdraws sent friend requests. It has the same base class type as the
 * register, reject and release calls, so a change to FriendRequestPost or FriendResponse changes
 * all four.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestRequest.h"

namespace API {

// "friend/cancel": withdraws sent friend requests.
class FriendRequestCancelRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendRequestPost, FriendResponse> {
public:
    FriendRequestCancelRequest();
    ~FriendRequestCancelRequest() override;

    static constexpr std::string_view API_NAME = "friend/cancel";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendRequestCancelRequest)
