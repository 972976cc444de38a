#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Util {

// Text helpers of the table readers and the framework. Text is UTF-8 throughout; "none" results
// are empty optionals.
class StringUtil {
public:
    static constexpr std::string_view newLines[] = {"\r\n"};
    static constexpr char newLinesChar[] = {'\n', '\r'};

    // Every CR LF becomes the platform's line end (LF).
    static std::string ConvertEnvironmentNewLineCode(std::string_view str);
    // Split at every LF and CR, empty pieces dropped; none for an empty text.
    static std::optional<std::vector<std::string>> SplitTextNewLine(std::string_view text);
    static std::string RemoveNewLineCode(std::string_view rawStr);

    // Decimal numbers with an optional sign and surrounding blanks; 0 for anything else.
    static std::int32_t StringToInt(std::string_view str);
    static std::uint32_t StringToUInt(std::string_view str);
    static std::int64_t StringToLong(std::string_view str);
    static float StringToFloat(std::string_view str);

    // The bracketed list notation of master data: "[a,b,c]".
    static bool IsStringEncloseArrayFormat(std::string_view str);
    static std::optional<std::vector<std::string>> StringToStringArray(std::string_view str);
    static std::optional<std::vector<std::int32_t>> StringToIntArray(std::string_view str);

    // The member whose name is exactly `str`, looked up in the enumeration's name table.
    template <class E>
    static std::optional<E> StringToEnum(std::string_view str,
                                         std::span<const std::pair<std::string_view, E>> members) {
        if (str.empty()) return std::nullopt;
        for (const auto& [name, value] : members) {
            if (name == str) return value;
        }
        return std::nullopt;
    }

    // Replaces oldStr by newStr inside every range from a start marker to the next end marker;
    // none when a start marker has no end marker after it.
    static std::optional<std::string> ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                              std::string_view end, std::string_view oldStr,
                                                              std::string_view newStr);
    // user_name -> UserName, HP_max -> HPMax.
    static std::string SnakeToUpperCamel(std::string_view text);

    // UTF-8 decoding: each ill-formed sequence becomes one U+FFFD, so the result is valid UTF-8.
    static std::string BytesToString(ByteSpan bytes);
    // The length of the longest prefix of `bytes` that is well-formed UTF-8 (all of it for
    // valid text, which BytesToString then copies unchanged).
    static std::size_t ValidUtf8Length(ByteSpan bytes);
    // UTF-8 bytes of the text, no byte-order mark.
    static Bytes StringToBytes(std::string_view str);

    // The same in a named encoding ("UTF-8", "UTF-16LE", "Shift_JIS", "EUC-JP", ... as the C
    // library's converter knows them); empty or any spelling of UTF-8 is the UTF-8 form above.
    // An unknown encoding, or bytes or text it cannot hold, fail with InvalidEncoding.
    static Engine::Result<std::string> BytesToString(ByteSpan bytes, std::string_view encoding);
    static Engine::Result<Bytes> StringToBytes(std::string_view str, std::string_view encoding);
    static bool IsUtf8(std::string_view encoding);
};

}  // namespace Zelvin::Util
