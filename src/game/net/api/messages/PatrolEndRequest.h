#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/PatrolViewRequest.h"

namespace API {

// "treasure/shortcut": finishes a patrol early for diamonds.
class PatrolEndRequest final : public Zelvin::Networking::API::JsonAPIRequest<PatrolPost, PatrolResponse> {
public:
    PatrolEndRequest();
    ~PatrolEndRequest() override;

    static constexpr std::string_view API_NAME = "treasure/shortcut";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::PatrolEndRequest)
