#pragma once

#include <optional>
#include <string_view>

#include "Json/Json.h"

namespace Engine {

// Reads JSON texts as Json::parse does (the same values of the same types, the same exceptions),
// but much faster for the common form: API answers and records of tens of kilobytes spend most
// of their time in the library's character-by-character reader.
class JsonReader {
public:
    // Deeper documents are refused: writing or comparing one recurses once per level.
    static constexpr int MAX_DEPTH = 256;

    // Throws what Json::parse throws for a text it refuses, and a Json::parse_error for nesting
    // deeper than MAX_DEPTH.
    static Json Parse(std::string_view text);
    // For text from outside where Json::parse(text, nullptr, false) would do: a discarded value
    // for a text it refuses, or one nested deeper than MAX_DEPTH.
    static Json ParseOrDiscard(std::string_view text);
    // Whether arrays and objects nest deeper than MAX_DEPTH (a quick scan, for readers that
    // parse with the library themselves).
    static bool NestsTooDeep(std::string_view text);
    // The reason given for such a text.
    static std::string TooDeepText();
    // The document when the text is of the form the fast reader takes whole: no \u escapes, no
    // repeated keys, numbers that fit their type, valid UTF-8, nesting of at most MAX_DEPTH levels. Anything
    // else is none and is left to the library.
    static std::optional<Json> ParseFast(std::string_view text);
};

}  // namespace Engine
