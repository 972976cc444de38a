/*
 * Declares the call that ends friendships. It posts the same player id list as a friend request
 * and takes the same answer type, so the name from apiName() is what tells the calls apart.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestRequest.h"

namespace API {

// "friend/release": ends friendships.
class FriendReleaseRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendRequestPost, FriendResponse> {
public:
    FriendReleaseRequest();
    ~FriendReleaseRequest() override;

    static constexpr std::string_view API_NAME = "friend/release";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendReleaseRequest)
