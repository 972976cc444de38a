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
    // Throws what Json::parse throws for a text it refuses.
    static Json Parse(std::string_view text);
    // The document when the text is of the form the fast reader takes whole: no \u escapes, no
    // repeated keys, numbers that fit their type, valid UTF-8, nesting below 256 levels. Anything
    // else is none and is left to the library.
    static std::optional<Json> ParseFast(std::string_view text);
};

}  // namespace Engine
