#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/FormatException.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"

namespace Engine {

// One argument of Format: a number, text, bool, DateTime or TimeSpan. Texts are borrowed, so
// the argument must outlive the formatting (true of the arguments of one Format call).
// Enums are refused on purpose: .NET would write the name, so the caller chooses.
class FormatArg {
public:
    enum class Type : std::uint8_t { Signed, Unsigned, Double, Float, Text, Bool, DateTime, TimeSpan };

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        FormatArg(T value)
        : _width(static_cast<std::uint8_t>(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            _type = Type::Signed;
            _signed = value;
        } else {
            _type = Type::Unsigned;
            _unsigned = value;
        }
    }
    FormatArg(bool value) : _type(Type::Bool), _signed(value ? 1 : 0) {}
    FormatArg(double value) : _type(Type::Double), _double(value) {}
    FormatArg(float value) : _type(Type::Float), _float(value) {}
    FormatArg(std::string_view value) : _type(Type::Text), _text{value.data(), value.size()} {}
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
    FormatArg(const char* value) : FormatArg(std::string_view(value ? value : "")) {}
    // A single character, written as text.
    FormatArg(const char& value) : FormatArg(std::string_view(&value, 1)) {}
    FormatArg(const DateTime& value)
        : _type(Type::DateTime), _kind(static_cast<std::uint8_t>(value.Kind())), _signed(value.Ticks()) {}
    FormatArg(const TimeSpan& value) : _type(Type::TimeSpan), _signed(value.Ticks()) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E)
    = delete;

    [[nodiscard]] Type GetType() const { return _type; }
    // Appends the value formatted with `format` (empty: the default form). Throws FormatException.
    void AppendTo(std::string& out, std::string_view format) const;

private:
    struct TextView {
        const char* data;
        std::size_t size;
    };
    Type _type = Type::Signed;
    std::uint8_t _width = 8;
    std::uint8_t _kind = 0;
    union {
        std::int64_t _signed;
        std::uint64_t _unsigned;
        double _double;
        float _float;
        TextView _text;
    };
};

// The composite format of .NET's String.Format: "{index[,alignment][:format]}" items, "{{" and
// "}}" for braces. Numbers take .NET numeric formats (see NumberFormat.h), DateTime and TimeSpan
// their custom formats, texts and bools ignore the format. Alignment pads with spaces to a width in
// UTF-16 units, on the left when positive. Throws FormatException for a malformed format or an
// index outside the arguments.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    AppendFormatList(out, format, list);
}

// One value with one format, like value.ToString(format) in .NET: ToString(5, "D2") is "05".
std::string ToString(const FormatArg& value, std::string_view format = {});

}  // namespace Engine
