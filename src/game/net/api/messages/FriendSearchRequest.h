/*
 * Declares the player search. One endpoint serves recommendations and both kinds of search, and
 * the post's type field chooses between them.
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

struct FriendSearchPost {
    // Holds the mode as text, spelled as in the class comment below. It starts empty, which is
    // none of the three modes.
    std::string type;
    std::string value;
};
ENGINE_JSON_RECORD_DECLARE(FriendSearchPost)

class FriendSearchResponse : public ResponseBase {
public:
    // Same shape as in FriendResponse but a separate type, so a field added there does not appear
    // here.
    std::optional<std::vector<::Logic::Friend>> Friend;
};
ENGINE_JSON_RECORD_DERIVED(FriendSearchResponse, ResponseBase, Friend)

// "friend/search": recommended players ("Recommend") or a search by "NickName" or "PlayerId".
class FriendSearchRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<FriendSearchPost, FriendSearchResponse> {
public:
    FriendSearchRequest();
    ~FriendSearchRequest() override;

    static constexpr std::string_view API_NAME = "friend/search";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::FriendSearchRequest)
