#pragma once

#include <string>
#include <string_view>

#include "Json/JsonUtility.h"
#include "app/storage/StringUtil.h"
#include "net/api/IAPISerializer.h"

namespace Zelvin::Networking::API {

namespace Detail {
// The text without blanks and line breaks at both ends.
std::string_view TrimJsonText(std::string_view text);
}  // namespace Detail

// UTF-8 JSON through the engine's serialiser of public fields: members in declaration order,
// compact, missing keys keep their defaults, unknown keys are ignored.
template <class Post, class Response>
class JsonSerializer final : public IAPISerializer<Post, Response> {
public:
    Engine::Result<Bytes> Serialize(const Post& post) override {
        std::string text = Engine::JsonUtility::ToJson(post);
        return Util::StringUtil::StringToBytes(Detail::TrimJsonText(text));
    }

    Engine::Result<Response> Deserialize(ByteSpan bytes) override {
        std::string text = Util::StringUtil::BytesToString(bytes);
        auto json = Engine::JsonUtility::Parse(Detail::TrimJsonText(text));
        if (!json) return Engine::Error::From(SerializeError::Malformed, json.GetError().message);
        if (!json.Value().is_object()) return Engine::Error::From(SerializeError::NoObject, "no object");
        auto record = Engine::JsonUtility::FromJsonValue<Response>(json.Value());
        if (!record) return Engine::Error::From(SerializeError::TypeMismatch, record.GetError().message);
        return std::move(record).Value();
    }
};

}  // namespace Zelvin::Networking::API
