#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding of URI components (RFC 3986).
class Uri {
public:
    // Every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~) as %XX, upper-case hex; UTF-8
    // text is encoded byte by byte.
    [[nodiscard]] static std::string EscapeDataString(std::string_view text);
    // %XX (either case) back to its byte. A '%' not followed by two hex digits is kept as it is;
    // '+' stays '+' (it means a space only in form bodies).
    [[nodiscard]] static std::string UnescapeDataString(std::string_view text);
};

}  // namespace Engine
