#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Json/Json.h"
#include "Json/JsonReader.h"
#include "masterdata/parsers/IParser.h"

namespace Zelvin::DTO {

namespace Detail {
// The text without the Unicode white space at both ends.
std::string_view TrimUnicodeWhiteSpace(std::string_view text);
}  // namespace Detail

// Converts between one object and its JSON text through the engine's serialiser of public fields.
// Reader and writer errors reach the caller unchanged.
template <class Out>
class KilnJsonPaser : public IParser<Out, std::string> {
public:
    KilnJsonPaser() = default;

    Out Parse(const std::string& json) override {
        // A document wanted as it is is not copied into a second one.
        if constexpr (std::is_same_v<Out, ::Engine::Json>) {
            return ::Engine::JsonReader::Parse(Detail::TrimUnicodeWhiteSpace(json));
        } else {
            return ::Engine::JsonReader::Parse(Detail::TrimUnicodeWhiteSpace(json)).template get<Out>();
        }
    }

    // Compact form, no indentation.
    std::string Reverse(const Out& obj) override {
        const std::string text = ::Engine::Json(obj).dump();
        return std::string(Detail::TrimUnicodeWhiteSpace(text));
    }
};

}  // namespace Zelvin::DTO
