#pragma once

#include <string>
#include <utility>

#include "Json/Json.h"
#include "Json/JsonUtility.h"
#include "app/storage/StringUtil.h"
#include "masterdata/parsers/KilnJsonPaser.h"
#include "net/api/IAPISerializer.h"

namespace Zelvin::Networking::API {

namespace Detail {
// The bytes as UTF-8 JSON through the master data's JSON adapter (text trimmed first); an error
// for anything that is not a JSON object.
Engine::Result<Engine::Json> ParseJsonObject(ByteSpan bytes);
}  // namespace Detail

// UTF-8 JSON through the engine's serialiser of public fields: members in declaration order,
// compact, missing keys keep their defaults, unknown keys are ignored.
template <class Post, class Response>
class JsonSerializer final : public IAPISerializer<Post, Response> {
public:
    Engine::Result<Bytes> Serialize(const Post& post) override {
        try {
            return Util::StringUtil::StringToBytes(DTO::KilnJsonPaser<Post>().Reverse(post));
        } catch (const Engine::Json::exception& error) {
            return Engine::Error::From(SerializeError::Unwritable, error.what());
        }
    }

    Engine::Result<Response> Deserialize(ByteSpan bytes) override {
        auto json = Detail::ParseJsonObject(bytes);
        if (!json) return json.GetError();
        auto record = Engine::JsonUtility::FromJsonValue<Response>(json.Value());
        if (!record) return Engine::Error::From(SerializeError::TypeMismatch, record.GetError().message);
        return std::move(record).Value();
    }
};

}  // namespace Zelvin::Networking::API
