#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::NumberFormat {

// Append a number formatted like .NET's ToString(format) in the invariant culture.
// Standard formats: a letter and an optional precision (C D E F G N P R X, either case);
// anything else is a custom format of 0 # . , % ‰ ; with 'quoted' text and \escapes
// (scientific custom formats such as "0.0E+0" are refused with FormatException).
// An empty format is "G". Throw FormatException for a format the type does not have
// (D or X of a floating-point value, an unknown letter, a precision over 99).
//
// Floating-point rules (those of .NET Core 3.0 and later):
// - "G"/"R"/empty give the shortest text that reads back to the same value ("0.1", "1E+17").
// - Precision formats (F N P E, G with a precision) round the exact binary value; a value exactly
//   half-way rounds away from zero (2.5 "F0" is "3", 0.125 "F2" is "0.13", 1.15 "F1" is "1.1"
//   because 1.15 is stored as 1.149999...). Negative values keep their sign ("-0.0").
// - Custom formats first take 15 significant digits (7 for float), then round half away from
//   zero (1.15 "0.0" is "1.2"); a value that rounds to zero is written without a sign.
void AppendSigned(std::string& out, std::int64_t value, std::string_view format, int byteWidth = 8);
void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format, int byteWidth = 8);
void AppendDouble(std::string& out, double value, std::string_view format);
void AppendFloat(std::string& out, float value, std::string_view format);

}  // namespace Engine::NumberFormat
