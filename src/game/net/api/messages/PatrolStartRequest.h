#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/PatrolViewRequest.h"

namespace API {

// "treasure/play": starts a patrol.
class PatrolStartRequest final : public Zelvin::Networking::API::JsonAPIRequest<PatrolPost, PatrolResponse> {
public:
    PatrolStartRequest();
    ~PatrolStartRequest() override;

    static constexpr std::string_view API_NAME = "treasure/play";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PatrolStartRequest)
