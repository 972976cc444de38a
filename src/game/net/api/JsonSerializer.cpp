#include "net/api/JsonSerializer.h"

namespace Zelvin::Networking::API::Detail {

Engine::Result<Engine::Json> ParseJsonObject(ByteSpan bytes) {
    Engine::Json json;
    try {
        json = DTO::KilnJsonPaser<Engine::Json>().Parse(Util::StringUtil::BytesToString(bytes));
    } catch (const Engine::Json::exception& error) {
        return Engine::Error::From(SerializeError::Malformed, error.what());
    }
    if (!json.is_object()) return Engine::Error::From(SerializeError::NoObject, "no object");
    return json;
}

}  // namespace Zelvin::Networking::API::Detail
