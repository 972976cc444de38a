#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct ChallengeAchievePost {
    int challengeContentId = 0;
    std::string condition;
};
ENGINE_JSON_RECORD_DECLARE(ChallengeAchievePost)

class ChallengeAchieveResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(ChallengeAchieveResponse, ResponseBase)

// "challenge/achieve": achieves a login-time challenge. Made by the API manager directly, after the front has
// prepared it for earlier requests.
class ChallengeAchive final
    : public Zelvin::Networking::API::JsonAPIRequest<ChallengeAchievePost, ChallengeAchieveResponse> {
public:
    ChallengeAchive();
    ~ChallengeAchive() override;

    static constexpr std::string_view API_NAME = "challenge/achieve";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ChallengeAchive)
