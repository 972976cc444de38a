#include "net/api/JsonSerializer.h"

#include "Json/JsonReader.h"

namespace Zelvin::Networking::API::Detail {

Engine::Result<Engine::Json> ParseJsonObject(ByteSpan bytes) {
    Engine::Json json;
    try {
        // Read in place when the bytes are UTF-8 already (an answer is); otherwise through the
        // text form that replaces what is not.
        if (Util::StringUtil::ValidUtf8Length(bytes) == bytes.size()) {
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            json = Engine::JsonReader::Parse(DTO::Detail::TrimUnicodeWhiteSpace(text));
        } else {
            json = DTO::KilnJsonPaser<Engine::Json>().Parse(Util::StringUtil::BytesToString(bytes));
        }
    } catch (const Engine::Json::exception& error) {
        return Engine::Error::From(SerializeError::Malformed, error.what());
    }
    if (!json.is_object()) return Engine::Error::From(SerializeError::NoObject, "no object");
    return json;
}

}  // namespace Zelvin::Networking::API::Detail
