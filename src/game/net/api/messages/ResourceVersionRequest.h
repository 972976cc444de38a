#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Json/Json.h"
#include "net/api/APIResponseDataBase.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/NullPost.h"

namespace API {

struct ResourceVersionResource {
    std::string id;
    std::string hash;
    std::string name;
    std::string version;
    std::string uri;
};
ENGINE_JSON_RECORD_DECLARE(ResourceVersionResource)

class ResourceVersionResponse : public Zelvin::Networking::API::APIResponseDataBase {
public:
    std::optional<std::vector<::API::ResourceVersionResource>> Resource;
};
ENGINE_JSON_RECORD_DERIVED(ResourceVersionResponse, Zelvin::Networking::API::APIResponseDataBase, Resource)

// "resource/version": the resource rows of the server; no screen sends it.
class ResourceVersionRequest final
    : public Zelvin::Networking::API::JsonAPIRequest<Zelvin::Networking::API::NullPost,
                                                     ResourceVersionResponse> {
public:
    ResourceVersionRequest();
    ~ResourceVersionRequest() override;

    static constexpr std::string_view API_NAME = "resource/version";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
    [[nodiscard]] bool doCheckResourcesVersion() const override { return false; }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ResourceVersionRequest)
