/*
 * Parses with JsonCursor first and turns to the library only when that declines, so the library
 * decides on unusual texts and words the errors. Before each such fallback TooDeepAt scans the
 * text, which keeps excessive nesting away from the library.
 */
#include "Json/JsonReader.h"

#include <string>
#include <utility>

#include "Text/Utf8.h"

namespace Engine {
namespace {

constexpr int MAX_DEPTH = JsonReader::MAX_DEPTH;
static_assert(MAX_DEPTH == JsonCursor::MAX_DEPTH);

// The offset of the bracket that opens a level past MAX_DEPTH, if any; strings are skipped.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    // Bracket kinds are not matched and stray closers are ignored; malformed text is left for the
    // parser to report.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Stepping over the escaped character keeps \" from ending the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

Json JsonReader::Parse(std::string_view text) {
    if (auto fast = ParseFast(text)) return std::move(*fast);
    // A text both malformed and too deep gets this error. The position counts from one: 257
    // opening brackets in a row fail at offset 256, reported as 257.
    if (auto at = TooDeepAt(text)) throw Json::parse_error::create(101, *at + 1, TooDeepText(), nullptr);
    return Json::parse(text);
}

bool JsonReader::NestsTooDeep(std::string_view text) {
    return TooDeepAt(text).has_value();
}

std::string JsonReader::TooDeepText() {
    return "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
}

Json JsonReader::ParseOrDiscard(std::string_view text) {
    if (auto fast = ParseFast(text)) return std::move(*fast);
    if (TooDeepAt(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

std::optional<Json> JsonReader::ParseFast(std::string_view text) {
    // Outside strings any byte above ASCII is an error anyway, so one check covers the strings.
    if (!Utf8::IsValid(text)) return std::nullopt;
    Json out;
    JsonCursor cursor(text);
    // Without Finish, a valid value followed by other text would pass.
    if (!cursor.Value(out) || !cursor.Finish()) return std::nullopt;
    return out;
}

}  // namespace Engine
