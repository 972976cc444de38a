/*
 * Declares the friend history call. The post picks one direction by number, and the answer reuses
 * FriendResponse of the friend list.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/FriendRequest.h"

namespace API {

struct FriendHistoryPost {
    // The default 0 is neither of the two directions, so a caller has to set 1 or 2 before
    // sending.
    int friendActivityId = 0;
};
ENGINE_JSON_RECORD_DECLARE(FriendHistoryPost)

// "friend/activity": the activity history: 2 what the player sent, 1 what the player received.
class FriendHistoryRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendHistoryPost, FriendResponse> {
public:
    FriendHistoryRequest();
    ~FriendHistoryRequest() override;

    static constexpr std::string_view API_NAME = "friend/activity";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendHistoryRequest)
