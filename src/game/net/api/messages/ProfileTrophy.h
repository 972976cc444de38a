#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct ProfileTrophyPost {
    int no = 0;
    int masterId = 0;
};
ENGINE_JSON_RECORD_DECLARE(ProfileTrophyPost)

class ProfileTrophyResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(ProfileTrophyResponse, ResponseBase)

// "profile/trophy": sets the trophy of a profile slot (1 main, 2 sub).
class ProfileTrophy final
    : public Zelvin::Networking::API::JsonAPIRequest<ProfileTrophyPost, ProfileTrophyResponse> {
public:
    ProfileTrophy();
    ~ProfileTrophy() override;

    static constexpr std::string_view API_NAME = "profile/trophy";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ProfileTrophy)
