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
