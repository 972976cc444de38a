/*
 * Describes the challenge/progress call, which takes no parameters and so uses the common
 * NullPost.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// Adds no fields of its own, so what a caller can read from the answer is what ResponseBase holds.
// A new field also has to be listed in the macro below.
class ChallengeProgressResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(ChallengeProgressResponse, ResponseBase)

// "challenge/progress": the challenge progress, asked at login.
class ChallengeProgress final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost,
                                                     ChallengeProgressResponse> {
public:
    ChallengeProgress();
    ~ChallengeProgress() override;

    static constexpr std::string_view API_NAME = "challenge/progress";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ChallengeProgress)
