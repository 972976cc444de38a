#pragma once

#include <string>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullResponse.h"

namespace API {

struct MaintenancePost {
    // The stored player id, or "" when none is stored.
    std::string playerId;
};
ENGINE_JSON_RECORD_DECLARE(MaintenancePost)

// "maintenance/get", without player id and session key; a maintenance answers 9003.
class MaintenanceRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<MaintenancePost, Zelvin::Networking::API::NullResponse> {
public:
    MaintenanceRequest();
    ~MaintenanceRequest() override;

    static constexpr std::string_view API_NAME = "maintenance/get";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doValidation() const override { return false; }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::MaintenanceRequest)
