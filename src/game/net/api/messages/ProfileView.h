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

struct ProfileViewPost {
    std::string playerId;
};
ENGINE_JSON_RECORD_DECLARE(ProfileViewPost)

class ProfileViewResponse : public ResponseBase {
public:
    std::optional<std::vector<::Logic::Friend>> Friend;
};
ENGINE_JSON_RECORD_DERIVED(ProfileViewResponse, ResponseBase, Friend)

// "profile/view": a player's profile.
class ProfileView final
    : public Zelvin::Networking::API::JsonAPIRequest<ProfileViewPost, ProfileViewResponse> {
public:
    ProfileView();
    ~ProfileView() override;

    static constexpr std::string_view API_NAME = "profile/view";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ProfileView)
