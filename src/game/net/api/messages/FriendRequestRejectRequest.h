/*
 * Declares the call that turns down received friend requests. Its post has the same shape as that
 * of the cancel call, so a mixed-up class compiles and fills in the same way but names another
 * endpoint.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestRequest.h"

namespace API {

// "friend/reject": rejects received friend requests.
class FriendRequestRejectRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendRequestPost, FriendResponse> {
public:
    FriendRequestRejectRequest();
    ~FriendRequestRejectRequest() override;

    static constexpr std::string_view API_NAME = "friend/reject";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendRequestRejectRequest)
