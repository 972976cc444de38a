#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Json/Json.h"
#include "Json/JsonUtility.h"
#include "app/storage/StringUtil.h"
#include "masterdata/parsers/KilnJsonPaser.h"
#include "net/api/IAPISerializer.h"
#include "net/api/ResponseRootBase.h"

namespace Zelvin::Networking::API {

namespace Detail {
// The bytes as UTF-8 JSON through the master data's JSON adapter (text trimmed first); an error
// for anything that is not a JSON object.
Engine::Result<Engine::Json> ParseJsonObject(ByteSpan bytes);
// The bytes as text to read in place: valid UTF-8 that, once trimmed, opens an object. None for
// anything else, which goes through ParseJsonObject.
std::optional<std::string_view> JsonObjectText(ByteSpan bytes);
// An answer's envelope read in place: its common members into `root`, and the text of `d`
// (none when absent or null). False for text that must go through the document instead.
bool ReadEnvelopeInPlace(std::string_view text, ResponseRootBase& root,
                         std::optional<std::string_view>& payload);
// The cipher text that `d`'s text holds: a view of it, or of `unescaped` when it has escapes.
Engine::Result<std::string_view> CipherTextInPlace(std::string_view payload, std::string& unescaped);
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
        // Straight into the record when the text allows; otherwise, and for every error, through a
        // document, which reads it the same way and names the fault.
        if (auto text = Detail::JsonObjectText(bytes)) {
            Response record{};
            if (Engine::JsonDetail::PullDocument(*text, record)) return record;
        }
        auto json = Detail::ParseJsonObject(bytes);
        if (!json) return json.GetError();
        auto record = Engine::JsonUtility::FromJsonValue<Response>(json.Value());
        if (!record) return Engine::Error::From(SerializeError::TypeMismatch, record.GetError().message);
        return std::move(record).Value();
    }
};

}  // namespace Zelvin::Networking::API
