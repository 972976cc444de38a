/*
 * Declares the nickname lookup used during a data transfer. The post names the account, and the
 * answer is a plain record that does not derive from ResponseBase, so it has no User part.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"

namespace API {

struct NickNamePost {
    std::string playerId;
};
ENGINE_JSON_RECORD_DECLARE(NickNamePost)

struct NickName {
    std::string value;
};
ENGINE_JSON_RECORD_DECLARE(NickName)

struct NickNameResponse {
    // Two things to test before reading a name: that the optional has a value, and that the list
    // inside is not empty.
    std::optional<std::vector<::API::NickName>> Nickname;
};
ENGINE_JSON_RECORD_DECLARE(NickNameResponse)

// "user/nickname": the nickname of the account a verified data transfer takes over.
class NickNameRequest final : public Zelvin::Networking::API::JsonAPIRequest<NickNamePost, NickNameResponse> {
public:
    NickNameRequest();
    ~NickNameRequest() override;

    static constexpr std::string_view API_NAME = "user/nickname";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    // Answers false, as MaintenanceRequest does; the account's id travels in the post instead.
    [[nodiscard]] bool doValidation() const override { return false; }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::NickNameRequest)
