/*
 * Describes the friend/gift call, which can name several players and several gifts at once and may
 * return friend entries.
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

// Players are given by string id, gifts by number. The lists are independent: nothing here pairs
// their entries.
struct FriendGiftPost {
    std::vector<std::string> targetPlayerIdList;
    std::vector<int> giftIdList;
};
ENGINE_JSON_RECORD_DECLARE(FriendGiftPost)

class FriendGiftResponse : public ResponseBase {
public:
    // Optional, so an answer without friends differs from an empty list.
    std::optional<std::vector<::Logic::Friend>> Friend;
};
ENGINE_JSON_RECORD_DERIVED(FriendGiftResponse, ResponseBase, Friend)

// "friend/gift": sends gifts to friends.
class FrienGiftRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendGiftPost, FriendGiftResponse> {
public:
    FrienGiftRequest();
    ~FrienGiftRequest() override;

    static constexpr std::string_view API_NAME = "friend/gift";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FrienGiftRequest)
