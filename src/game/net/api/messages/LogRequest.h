/*
 * Declares the behaviour log call. It posts a single text and takes NullResponse, which is not one
 * of the ResponseBase answers declared for the game calls.
 */
#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullResponse.h"

namespace API {

struct LogRequestPost {
    // Free text as far as this type goes; it starts empty and no set of values is enforced.
    std::string type;
};
ENGINE_JSON_RECORD_DECLARE(LogRequestPost)

// "log/behavior": a behaviour log line; no screen sends it.
class LogRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<LogRequestPost, Zelvin::Networking::API::NullResponse> {
public:
    LogRequest();
    ~LogRequest() override;

    static constexpr std::string_view API_NAME = "log/behavior";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::LogRequest)
