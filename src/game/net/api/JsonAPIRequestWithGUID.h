#pragma once

#include <string>
#include <utility>

#include "app/storage/Guid.h"
#include "net/api/IAPIRequestWithGUID.h"
#include "net/api/JsonAPIRequest.h"

namespace Zelvin::Networking::API {

// A JSON request with a GUID of its own, made fresh by Initialize; the key exchanges mask with it.
template <class PostType, class ResType>
class JsonAPIRequestWithGUID : public JsonAPIRequest<PostType, ResType>, public IAPIRequestWithGUID {
public:
    void Initialize(std::string baseURL, std::string apiName) override {
        JsonAPIRequest<PostType, ResType>::Initialize(std::move(baseURL), std::move(apiName));
        _guid = Util::Guid::NewGuidDigits();
    }
    [[nodiscard]] const std::string& guid() const override { return _guid; }

private:
    std::string _guid;
};

}  // namespace Zelvin::Networking::API

// As CLIENT_ENDPOINT_EXTERN and CLIENT_ENDPOINT_INSTANTIATE, for an endpoint with a GUID.
#define CLIENT_ENDPOINT_GUID_TEMPLATES(PREFIX, ENDPOINT)                                   \
    CLIENT_ENDPOINT_TEMPLATES(PREFIX, ENDPOINT)                                            \
    PREFIX class ::Zelvin::Networking::API::JsonAPIRequestWithGUID<ENDPOINT::PostDataType, \
                                                                   ENDPOINT::ResponseType>;
#define CLIENT_ENDPOINT_GUID_EXTERN(ENDPOINT) CLIENT_ENDPOINT_GUID_TEMPLATES(extern template, ENDPOINT)
#define CLIENT_ENDPOINT_GUID_INSTANTIATE(ENDPOINT) CLIENT_ENDPOINT_GUID_TEMPLATES(template, ENDPOINT)
