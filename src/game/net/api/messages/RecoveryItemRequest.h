#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct RecoveryItemPost {
    int itemId = 0;
    int number = 0;
    int isEvent = 0;
};
ENGINE_JSON_RECORD_DECLARE(RecoveryItemPost)

struct RecoveryItemResponse {
    std::shared_ptr<::User> User;
};
ENGINE_JSON_RECORD_DECLARE(RecoveryItemResponse)

// "item/consume": uses recovery items. Its answer is no ResponseBase, so notices and gifts in it are not
// acted on.
class RecoveryItemRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<RecoveryItemPost, RecoveryItemResponse> {
public:
    RecoveryItemRequest();
    ~RecoveryItemRequest() override;

    static constexpr std::string_view API_NAME = "item/consume";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::RecoveryItemRequest)
