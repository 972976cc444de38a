#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Json/JsonUtility.h"
#include "net/api/APISerializeWrapper.h"
#include "net/api/JsonSerializer.h"

namespace Zelvin::Networking::API {

// An answer parsed once as JSON.
template <class ResType>
class JsonResponseEnvelope final : public IResponseEnvelope<ResType> {
public:
    using Read = Engine::Result<std::unique_ptr<IResponseEnvelope<ResType>>>;

    static Read Parse(ByteSpan bytes) {
        auto json = Detail::ParseJsonObject(bytes);
        if (!json) return json.GetError();
        auto root = Engine::JsonUtility::FromJsonValue<ResponseRootBase>(json.Value());
        if (!root) return Engine::Error::From(SerializeError::TypeMismatch, root.GetError().message);
        return std::unique_ptr<IResponseEnvelope<ResType>>(
            new JsonResponseEnvelope(std::move(json).Value(), std::move(root).Value()));
    }

    [[nodiscard]] const ResponseRootBase& root() const override { return _root; }

    Engine::Result<ResType> Payload() override {
        auto d = _json.find("d");
        if (d == _json.end() || d->is_null()) return ResType{};
        auto payload = Engine::JsonUtility::FromJsonValue<ResType>(*d);
        if (!payload) return Engine::Error::From(SerializeError::TypeMismatch, payload.GetError().message);
        return std::move(payload).Value();
    }

    Engine::Result<std::string_view> CipherText() override {
        auto d = _json.find("d");
        if (d == _json.end() || d->is_null()) return std::string_view();
        if (!d->is_string()) return Engine::Error::From(SerializeError::TypeMismatch, "d is not a text");
        return std::string_view(d->template get_ref<const std::string&>());
    }

private:
    JsonResponseEnvelope(Engine::Json json, ResponseRootBase root)
        : _json(std::move(json)), _root(std::move(root)) {}

    Engine::Json _json;
    ResponseRootBase _root;
};

template <class PostType, class ResType>
class JsonAPISerializeWrapper : public APISerializeWrapper<PostType, ResType> {
    using Base = APISerializeWrapper<PostType, ResType>;

public:
    JsonAPISerializeWrapper()
        : Base(CreateRootSerializer(), CreateBodySerializer(), CreateCryoptRootSerializer()) {}

    Engine::Result<std::unique_ptr<IResponseEnvelope<ResType>>> DeserializeResponseEnvelope(
        ByteSpan bytes) override {
        return JsonResponseEnvelope<ResType>::Parse(bytes);
    }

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
