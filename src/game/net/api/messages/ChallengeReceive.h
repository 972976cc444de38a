/*
 * Describes the challenge/receive call, which can claim several challenge settings under one
 * master id and returns the rewards as a list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "model/Reward.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct ChallengeReceivePost {
    int masterId = 0;
    std::vector<int> challengeSettingIdList;
};
ENGINE_JSON_RECORD_DECLARE(ChallengeReceivePost)

class ChallengeReceiveResponse : public ResponseBase {
public:
    // The name has to match the one given to the record macro below. Not optional, so an answer
    // without rewards and one with an empty list look alike.
    std::vector<::Logic::Reward> Reward;
};
ENGINE_JSON_RECORD_DERIVED(ChallengeReceiveResponse, ResponseBase, Reward)

// "challenge/receive": receives challenge rewards.
class ChallengeReceive final
    : public Zelvin::Networking::API::JsonAPIRequest<ChallengeReceivePost, ChallengeReceiveResponse> {
public:
    ChallengeReceive();
    ~ChallengeReceive() override;

    static constexpr std::string_view API_NAME = "challenge/receive";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ChallengeReceive)
