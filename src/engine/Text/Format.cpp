/*
 * Fills numbered placeholders such as {0} with arguments. AppendFormatList walks the format once
 * from left to right, copies the plain text and lets FormatArg::AppendTo write each value
 * according to its type; FormatList and ToString do the same into a new string. Malformed formats
 * and bad indexes throw FormatException through Fail. Output is appended as the walk goes, so
 * after such an exception `out` keeps what was written before it.
 */
#include "Text/Format.h"

#include "Text/NumberFormat.h"
#include "Text/Utf8.h"

namespace Engine {
namespace {

constexpr const char* BAD_FORMAT = "Input string was not in a correct format.";
constexpr const char* BAD_INDEX =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Checked after each digit, so the value stays below this before it is multiplied by ten and
// cannot overflow an int.
constexpr int MAX_ALIGNMENT = 1'000'000;

[[noreturn]] void Fail(const char* what, std::string_view format) {
    throw FormatException(std::string(what) + " Format: \"" + std::string(format) + "\"");
}

}  // namespace

// Text and Bool ignore `format`. Bool, DateTime and TimeSpan all keep their value in _signed, so
// _type alone decides how it is read.
void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (_type) {
        case Type::Signed:
            NumberFormat::AppendSigned(out, _signed, format, _width);
            return;
        case Type::Unsigned:
            NumberFormat::AppendUnsigned(out, _unsigned, format, _width);
            return;
        case Type::Double:
            NumberFormat::AppendDouble(out, _double, format);
            return;
        case Type::Float:
            NumberFormat::AppendFloat(out, _float, format);
            return;
        case Type::Text:
            out.append(_text.data, _text.size);
            return;
        case Type::Bool:
            out += _signed ? "True" : "False";
            return;
        case Type::DateTime:
            out += DateTime(_signed, static_cast<DateTimeKind>(_kind)).ToString(format);
            return;
        case Type::TimeSpan:
            out += TimeSpan(_signed).ToString(format);
            return;
    }
}

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        // Copy the literal run up to the next brace in one go.
        std::size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            return;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        char c = format[i];
        // A doubled brace stands for one plain brace: "{{0}}" comes out as "{0}" and uses no
        // argument.
        if (i + 1 < n && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') Fail(BAD_FORMAT, format);

        // {index[,alignment][:format]}
        ++i;
        // A digit must follow the brace directly; spaces are accepted only after the index. A lone
        // '{' at the end fails here too.
        if (i >= n || format[i] < '0' || format[i] > '9') Fail(BAD_FORMAT, format);
        std::size_t index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Stops a long run of digits before the index can overflow.
            if (index > 1'000'000) Fail(BAD_INDEX, format);
            ++i;
        }
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            // A minus aligns to the left, with the padding after the value.
            bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (i >= n || format[i] < '0' || format[i] > '9') Fail(BAD_FORMAT, format);
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment >= MAX_ALIGNMENT) Fail(BAD_FORMAT, format);
                ++i;
            }
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            std::size_t start = ++i;
            // The item's format ends at the first '}', so it cannot contain braces. "{0:}" gives
            // an empty one, the same as "{0}".
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Fail(BAD_FORMAT, format);
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Fail(BAD_FORMAT, format);
        ++i;
        // Comes after the syntax checks, so a malformed item is reported as such even when its
        // index is too high.
        if (index >= args.size()) Fail(BAD_INDEX, format);

        std::size_t start = out.size();
        args[index].AppendTo(out, itemFormat);
        if (alignment != 0) {
            std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
            // The width counts UTF-16 units, not bytes: a kana takes three bytes in UTF-8 but
            // counts as one. For 42, {0,5} puts three spaces before it and {0,-5} three after;
            // longer values are never cut.
            std::size_t written = Utf8::Utf16Length(std::string_view(out).substr(start));
            if (written < width) {
                if (alignment > 0)
                    out.insert(start, width - written, ' ');
                else
                    out.append(width - written, ' ');
            }
        }
    }
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    // Only a guess to save reallocations; the result may be longer.
    out.reserve(format.size() + 8 * args.size());
    AppendFormatList(out, format, args);
    return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    value.AppendTo(out, format);
    return out;
}

}  // namespace Engine
