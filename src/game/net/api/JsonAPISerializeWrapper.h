#pragma once

#include <memory>

#include "net/api/APISerializeWrapper.h"
#include "net/api/JsonSerializer.h"

namespace Zelvin::Networking::API {

template <class PostType, class ResType>
class JsonAPISerializeWrapper final : public APISerializeWrapper<PostType, ResType> {
    using Base = APISerializeWrapper<PostType, ResType>;

public:
    JsonAPISerializeWrapper()
        : Base(CreateRootSerializer(), CreateBodySerializer(), CreateCryoptRootSerializer(),
               std::make_unique<JsonSerializer<NullPost, ResponseRootBase>>()) {}

    static std::unique_ptr<typename Base::RootSerializer> CreateRootSerializer() {
        return std::make_unique<JsonSerializer<APIPostRoot<PostType>, APIResponseRoot<ResType>>>();
    }
    static std::unique_ptr<typename Base::BodySerializer> CreateBodySerializer() {
        return std::make_unique<JsonSerializer<PostType, ResType>>();
    }
    static std::unique_ptr<typename Base::CryoptRootSerializer> CreateCryoptRootSerializer() {
        return std::make_unique<JsonSerializer<APIEncryptPostRoot, APIEncryptResponseRoot>>();
    }
};

}  // namespace Zelvin::Networking::API
