#pragma once

#include <string>

#include "net/api/JsonAPIRequestWithGUID.h"
#include "net/api/NullPost.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

// The whole user state of the player; the login chain replaces its model with it.
class SessionCreateResponse : public ResponseBase {};
ENGINE_JSON_RECORD_DERIVED(SessionCreateResponse, ResponseBase)

// "user/login", sent without a body: opens a session and keeps its key in memory.
class SessionCreateRequest final
    : public Zelvin::Networking::API::JsonAPIRequestWithGUID<Zelvin::Networking::API::NullPost,
                                                             SessionCreateResponse> {
public:
    SessionCreateRequest();
    ~SessionCreateRequest() override;

    static constexpr std::string_view API_NAME = "user/login";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }

    Engine::Status OnReceived(const Zelvin::Networking::HTTP::ResponseHeaders& headers,
                              SessionCreateResponse& response) override;
};

}  // namespace API

CLIENT_ENDPOINT_GUID_EXTERN(::API::SessionCreateRequest)
