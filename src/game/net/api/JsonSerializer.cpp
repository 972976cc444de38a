/*
 * Reads a server answer's JSON in one of two ways: in place, as views into the caller's bytes, or
 * as a parsed document. The in-place functions that take the whole answer give up without naming a
 * reason, and ParseJsonObject then reads the same bytes again and supplies the error. The views
 * own nothing, so the bytes must outlive them.
 */
#include "net/api/JsonSerializer.h"

#include "Json/JsonReader.h"

namespace Zelvin::Networking::API::Detail {

std::optional<std::string_view> JsonObjectText(ByteSpan bytes) {
    // One invalid byte anywhere rules out the in-place reading, because only ParseJsonObject can
    // replace bad bytes, and it needs a copy for that.
    if (Util::StringUtil::ValidUtf8Length(bytes) != bytes.size()) return std::nullopt;
    const std::string_view text = DTO::Detail::TrimUnicodeWhiteSpace(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (text.empty() || text.front() != '{') return std::nullopt;
    return text;
}

// On false, `root` and `payload` may already be partly filled, so the caller must drop both;
// JsonResponseEnvelope::Parse does so by building a new envelope for the document reading.
bool ReadEnvelopeInPlace(std::string_view text, ResponseRootBase& root,
                         std::optional<std::string_view>& payload) {
    Engine::JsonCursor in(text);
    if (!in.EnterObject()) return false;
    Engine::JsonDetail::SeenKeys seen;
    std::string_view key;
    for (bool first = true;; first = false) {
        const int next = in.Member(key, first);
        if (next < 0) return false;
        if (next == 0) break;
        if (!seen.Add(key)) return false;
        if (key == "d") {
            if (in.Null()) {
                payload.reset();
                continue;
            }
            in.Peek();
            // The slice has to begin on the value's first character, since CipherTextInPlace tests
            // that character for a quote. From {"r":0,"d":{"a":1}} the payload is {"a":1}.
            const char* start = in.Position();
            if (!in.Skip()) return false;
            payload = std::string_view(start, static_cast<std::size_t>(in.Position() - start));
            continue;
        }
        bool known = false;
        if (!EngineJsonPullKey(in, key, root, known)) return false;
        if (!known && !in.Skip()) return false;
    }
    return in.Finish();
}

Engine::Result<std::string_view> CipherTextInPlace(std::string_view payload, std::string& unescaped) {
    if (payload.size() < 2 || payload.front() != '"')
        return Engine::Error::From(SerializeError::TypeMismatch, "d is not a text");
    // The size check above keeps this subtraction from wrapping. For "QUJD" with its quotes the
    // size is 6, so four characters from index 1 give QUJD; a bare pair of quotes gives an empty
    // view.
    const std::string_view inside = payload.substr(1, payload.size() - 2);
    if (inside.find('\\') == std::string_view::npos) return inside;
    // An escaped text such as a\/b differs from its raw form, so it is decoded into the caller's
    // string, and the returned view lasts only while that string is left unchanged.
    unescaped.clear();
    Engine::JsonCursor in(payload);
    if (!in.String(unescaped)) return Engine::Error::From(SerializeError::Malformed, "d is not a text");
    return std::string_view(unescaped);
}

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
    // A null, a number or a list parses without an exception, so it has to be turned away here.
    if (!json.is_object()) return Engine::Error::From(SerializeError::NoObject, "no object");
    return json;
}

}  // namespace Zelvin::Networking::API::Detail
