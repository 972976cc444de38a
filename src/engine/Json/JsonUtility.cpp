#include "Json/JsonUtility.h"

#include "Json/JsonReader.h"
#include "Text/Utf8.h"

namespace Engine {

Result<Json> JsonUtility::Parse(std::string_view text) {
    try {
        return JsonReader::Parse(text);
    } catch (const Json::parse_error& error) {
        return Error::From(JsonError::Malformed, std::string("malformed JSON: ") + error.what());
    } catch (const Json::exception& error) {
        // A number too large for any type (1e400) is a range error of the parser.
        return Error::From(JsonError::Malformed, std::string("malformed JSON: ") + error.what());
    }
}

bool JsonUtility::IsValidUtf8(std::string_view text) {
    return Utf8::IsValid(text);
}

std::string JsonUtility::Dump(const Json& json, JsonFormatting formatting) {
    return json.dump(formatting == JsonFormatting::Indented ? 4 : -1, ' ', false,
                     Json::error_handler_t::replace);
}

}  // namespace Engine
