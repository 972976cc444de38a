/*
 * Cuts table text into lines and cells, reads cells as numbers and words the error messages for
 * the CSVParser template. The template drives the order: SplitTextNewLine first, then SplitValues
 * on the header and on the other lines, then one number reader per numeric cell. The views handed
 * back point into the caller's text, so that text must outlive them. A bad number becomes 0
 * instead of an exception, so it does not stop the table; a wrong count of values does.
 */
#include "masterdata/parsers/CSVParser.h"

#include <cxxabi.h>
#include <charconv>
#include <limits>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace Zelvin::DTO::Detail {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional sign and decimal digits, nothing else, within [min, max]; 0 otherwise.
template <class Int>
Int ParseInteger(std::string_view text, std::int64_t min, std::uint64_t max) {
    // Blanks go before the sign is looked at, so " -7 " reads as -7, while "- 7" has a blank where
    // a digit must stand and gives 0.
    text = TrimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return 0;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping short of the end means trailing characters: "12x" gives 0, not 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    if (negative) {
        // A min of 0 marks an unsigned target, so "-5" gives 0 there. Negating min itself would
        // overflow for the lowest 64-bit value, hence the shift by one: for 32 bits, -(min + 1) +
        // 1 is 2147483647 + 1 = 2147483648, the largest magnitude allowed.
        if (magnitude == 0 || min == 0 || magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) {
            return 0;
        }
        // Subtracting 1 before the negation and again after it reaches the lowest 64-bit value
        // without passing through a positive number that does not fit.
        return static_cast<Int>(-static_cast<std::int64_t>(magnitude - 1) - 1);
    }
    if (magnitude > max) {
        return 0;
    }
    return static_cast<Int>(magnitude);
}

// typeid on a reference to a polymorphic class yields the type of the object thrown, not
// std::exception. The demangled buffer comes from malloc, so it is released with std::free; if
// demangling fails, the mangled name is used.
std::string TypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

std::vector<std::string_view> SplitTextNewLine(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The index runs one past the last character so that a final line without a break is still
    // closed. In "a\r\nb" the CR closes "a", the LF finds nothing between start and itself, and
    // the end closes "b".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > start) {
                lines.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return lines;
}

std::vector<std::string_view> SplitValues(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma is added even when empty, so "a," gives two values and
            // an empty line gives one.
            values.push_back(line.substr(start));
            return values;
        }
        values.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

bool HeaderHasColumn(std::string_view text, std::string_view column) {
    const std::size_t end = text.find_first_of("\r\n");
    for (std::string_view name : SplitValues(text.substr(0, end))) {
        // Names are compared exactly, without trimming: " id" does not match "id".
        if (name == column) {
            return true;
        }
    }
    return false;
}

std::int32_t StringToInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
}

std::uint32_t StringToUInt(std::string_view text) {
    return ParseInteger<std::uint32_t>(text, 0, std::numeric_limits<std::uint32_t>::max());
}

std::int64_t StringToLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text, std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max());
}

float StringToFloat(std::string_view text) {
    text = TrimWhiteSpace(text);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits or a fraction must follow: no second sign, no "inf" or "nan".
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return 0.0f;
    }
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // A number too large for a float, such as "1e39", also ends here and gives 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0.0f;
    }
    return negative ? -value : value;
}

std::string FloatToString(float value) {
    char buffer[32];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // float.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string ValsLengthMessage(std::size_t keyCount, std::size_t valueCount) {
    return "Vals Length Error : key = " + std::to_string(keyCount) + " vals =  " + std::to_string(valueCount);
}

std::string ParseLineMessage(std::string_view line, const std::exception& error) {
    return "ParseLine Err!! : " + std::string(line) + "\n System.Error : " + TypeName(error) + ": " +
           error.what() + " : " + error.what();
}

}  // namespace Zelvin::DTO::Detail
