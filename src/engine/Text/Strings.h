#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Strings {

// Every piece between separators, empty pieces kept ("a,,b" is {"a", "", "b"}; "" is {""}),
// like .NET's String.Split. An empty string separator does not split.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// As Split, as views into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);

template <class Range>
std::string Join(std::string_view separator, const Range& pieces) {
    std::string out;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first) out += separator;
        out += piece;
        first = false;
    }
    return out;
}

// White space as .NET trims it: ASCII white space and the Unicode spaces (U+00A0, U+3000, ...).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
// Every occurrence, left to right, not re-scanning replaced text. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// ASCII letters only; other bytes (UTF-8 included) are kept.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// ASCII letters only, as protocol names (HTTP header names) compare.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool LessIgnoreCase(std::string_view a, std::string_view b);

// Orders keys without regard to ASCII case; for maps of header names.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return LessIgnoreCase(a, b); }
};

// Optional surrounding white space and sign, then decimal digits only; nullopt on anything else
// (trailing junk, a decimal point, overflow).
std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
// As TryParseInt, but throws FormatException for a malformed text and std::overflow_error when out of range.
std::int32_t ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);

// Invariant culture: '.' decimal point, optional sign and exponent, no group separators,
// surrounding white space allowed; "Infinity"/"NaN" accepted. Out-of-range magnitudes become
// infinity or zero, as in .NET Core 3.0 and later.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

}  // namespace Engine::Strings
