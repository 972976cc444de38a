#pragma once

#include <memory>
#include <string>

#include "net/api/APIRequest.h"
#include "net/api/JsonAPISerializeWrapper.h"

namespace Zelvin::Networking::API {

inline constexpr std::string_view JSON_CONTENT_TYPE = "application/json";

// The base of every endpoint class: JSON bodies.
template <class PostType, class ResType>
class JsonAPIRequest : public APIRequest<PostType, ResType> {
public:
    [[nodiscard]] std::string contentType() const override { return std::string(JSON_CONTENT_TYPE); }

protected:
    std::unique_ptr<IAPISerializeWrapper<PostType, ResType>> CreateSerializeWrapper() override {
        return std::make_unique<JsonAPISerializeWrapper<PostType, ResType>>();
    }
};

}  // namespace Zelvin::Networking::API

// An endpoint header declares its class's request code extern (CLIENT_ENDPOINT_EXTERN after the
// class), and the endpoint's .cpp instantiates it once (CLIENT_ENDPOINT_INSTANTIATE): a unit that
// only makes and sends the request does not compile the reader of its answer. The endpoint class
// declares its constructor and destructor and defines them in that .cpp too: built inline, every
// unit that makes a request would compile the class's base constructors and its vtable.
#define CLIENT_ENDPOINT_TEMPLATES(PREFIX, ENDPOINT)                                                         \
    PREFIX class ::Zelvin::Networking::API::APIRequest<ENDPOINT::PostDataType, ENDPOINT::ResponseType>;     \
    PREFIX class ::Zelvin::Networking::API::JsonAPIRequest<ENDPOINT::PostDataType, ENDPOINT::ResponseType>; \
    PREFIX class ::Zelvin::Networking::API::JsonAPISerializeWrapper<ENDPOINT::PostDataType,                 \
                                                                    ENDPOINT::ResponseType>;
#define CLIENT_ENDPOINT_EXTERN(ENDPOINT) CLIENT_ENDPOINT_TEMPLATES(extern template, ENDPOINT)
#define CLIENT_ENDPOINT_INSTANTIATE(ENDPOINT) CLIENT_ENDPOINT_TEMPLATES(template, ENDPOINT)
