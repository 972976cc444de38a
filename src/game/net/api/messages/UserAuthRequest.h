#pragma once

#include <string>

#include "net/api/JsonAPIRequestWithGUID.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// Declared by the game and used by nothing.
struct UserAuthPost {};
ENGINE_JSON_RECORD_DECLARE(UserAuthPost)

struct UserAuthUser {
    std::string playerId;
};
ENGINE_JSON_RECORD_DECLARE(UserAuthUser)

// Its `User` ({"playerId"}) is the base's object; the hook does not read it.
class UserAuthResponse : public ResponseBase {};
ENGINE_JSON_RECORD_DERIVED(UserAuthResponse, ResponseBase)

// "user/authorize", sent without a body: stores a new common key under the stored player id.
class UserAuthRequest final
    : public Zelvin::Networking::API::JsonAPIRequestWithGUID<Zelvin::Networking::API::NullPost,
                                                             UserAuthResponse> {
public:
    UserAuthRequest();
    ~UserAuthRequest() override;

    static constexpr std::string_view API_NAME = "user/authorize";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doValidation() const override { return false; }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                              UserAuthResponse& response) override;
};

}  // namespace API

CLIENT_ENDPOINT_GUID_EXTERN(::API::UserAuthRequest)
