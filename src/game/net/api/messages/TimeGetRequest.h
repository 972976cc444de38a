#pragma once

#include <string>

#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"
#include "net/api/NullResponse.h"

namespace API {

// "time/get", sent without a body: its use is the answer's time, which sets the game clock.
class TimeGetRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost,
                                                     Zelvin::Networking::API::NullResponse> {
public:
    TimeGetRequest();
    ~TimeGetRequest() override;

    static constexpr std::string_view API_NAME = "time/get";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doValidation() const override { return false; }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::TimeGetRequest)
