#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit identifier in the .NET layout and text forms.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    // A random version 4 GUID from the system's random device.
    static Guid NewGuid();
    static const Guid Empty;

    // "N": 32 lower-case hex digits; "D" (the default): 8-4-4-4-12 with dashes;
    // "B" and "P": the "D" form in braces or parentheses. Any other format throws FormatException.
    [[nodiscard]] std::string ToString(std::string_view format = "D") const;

    // Accepts the "N", "D", "B" and "P" forms, either letter case, surrounding white space.
    static std::optional<Guid> TryParse(std::string_view text);
    // As TryParse, but throws FormatException.
    static Guid Parse(std::string_view text);

    // The bytes in text order (not the mixed-endian order of .NET's ToByteArray).
    [[nodiscard]] const Bytes& TextOrderBytes() const { return _bytes; }
    // The first digit of the third group; 4 for NewGuid.
    [[nodiscard]] int Version() const { return _bytes[6] >> 4; }

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace Engine
