#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"

namespace API {

struct ResourceGetClientVersion {
    std::string osType;
    std::string isUsed;
    std::string isForced;
    std::string resourceVersion;
};
ENGINE_JSON_RECORD_DECLARE(ResourceGetClientVersion)

struct ResourceGetClient {
    std::optional<std::vector<ResourceGetClientVersion>> Version;
};
ENGINE_JSON_RECORD_DECLARE(ResourceGetClient)

struct ResourceGetResponse {
    std::optional<ResourceGetClient> Client;
};
ENGINE_JSON_RECORD_DECLARE(ResourceGetResponse)

// "resource/get", sent without a body and without player id or session key: the resource
// version of the content host.
class ResourceGetRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost, ResourceGetResponse> {
public:
    ResourceGetRequest();
    ~ResourceGetRequest() override;

    static constexpr std::string_view API_NAME = "resource/get";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doValidation() const override { return false; }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ResourceGetRequest)
