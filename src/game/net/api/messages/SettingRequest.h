#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct SettingPost {
    int masterId = 0;
    int value = 0;
};
ENGINE_JSON_RECORD_DECLARE(SettingPost)

class SettingResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(SettingResponse, ResponseBase)

// "setting/update": saves one setting.
class SettingRequest final : public Zelvin::Networking::API::JsonAPIRequest<SettingPost, SettingResponse> {
public:
    SettingRequest();
    ~SettingRequest() override;

    static constexpr std::string_view API_NAME = "setting/update";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::SettingRequest)
