#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Json/JsonUtility.h"
#include "net/api/APISerializeWrapper.h"
#include "net/api/JsonSerializer.h"

namespace Zelvin::Networking::API {

// An answer read once. The common form is read in place: the envelope's members straight into
// the root, and `d` kept as its text, read straight into the record (or, encrypted, handed out as
// the cipher text) when asked. Anything else is parsed as a document, which reads the same values
// and names the fault. In place, the envelope reads from the bytes it was given: they must outlive
// it.
template <class ResType>
class JsonResponseEnvelope final : public IResponseEnvelope<ResType> {
public:
    using Read = Engine::Result<std::unique_ptr<IResponseEnvelope<ResType>>>;

    static Read Parse(ByteSpan bytes) {
        if (auto text = Detail::JsonObjectText(bytes)) {
            std::unique_ptr<JsonResponseEnvelope> envelope(new JsonResponseEnvelope());
            if (Detail::ReadEnvelopeInPlace(*text, envelope->_root, envelope->_payload))
                return std::unique_ptr<IResponseEnvelope<ResType>>(std::move(envelope));
        }
        auto json = Detail::ParseJsonObject(bytes);
        if (!json) return json.GetError();
        auto root = Engine::JsonUtility::FromJsonValue<ResponseRootBase>(json.Value());
        if (!root) return Engine::Error::From(SerializeError::TypeMismatch, root.GetError().message);
        std::unique_ptr<JsonResponseEnvelope> envelope(new JsonResponseEnvelope());
        envelope->_json = std::move(json).Value();
        envelope->_root = std::move(root).Value();
        return std::unique_ptr<IResponseEnvelope<ResType>>(std::move(envelope));
    }

    [[nodiscard]] const ResponseRootBase& root() const override { return _root; }

    Engine::Result<ResType> Payload() override {
        if (!_json) {
            if (!_payload) return ResType{};
            ResType record{};
            if (Engine::JsonDetail::PullDocument(*_payload, record)) return record;
            auto d = Engine::JsonUtility::Parse(*_payload);
            if (!d) return Engine::Error::From(SerializeError::Malformed, d.GetError().message);
            return ReadPayload(d.Value());
        }
        auto d = _json->find("d");
        if (d == _json->end() || d->is_null()) return ResType{};
        return ReadPayload(*d);
    }

    Engine::Result<std::string_view> CipherText() override {
        if (!_json) {
            if (!_payload) return std::string_view();
            return Detail::CipherTextInPlace(*_payload, _cipher);
        }
        auto d = _json->find("d");
        if (d == _json->end() || d->is_null()) return std::string_view();
        if (!d->is_string()) return Engine::Error::From(SerializeError::TypeMismatch, "d is not a text");
        return std::string_view(d->template get_ref<const std::string&>());
    }

private:
    JsonResponseEnvelope() = default;

    static Engine::Result<ResType> ReadPayload(const Engine::Json& d) {
        auto payload = Engine::JsonUtility::FromJsonValue<ResType>(d);
        if (!payload) return Engine::Error::From(SerializeError::TypeMismatch, payload.GetError().message);
        return std::move(payload).Value();
    }

    ResponseRootBase _root;
    // Read in place: the text of `d` (none when absent or null), and a cipher text with escapes
    // once unescaped.
    std::optional<std::string_view> _payload;
    std::string _cipher;
    // Read as a document.
    std::optional<Engine::Json> _json;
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
