#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/parsers/IParser.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "masterdata/parsers/RecordLayout.h"

namespace Zelvin::DTO {

namespace Detail {

inline constexpr std::string_view TEXT_FAILED_MESSAGE = "text is Failed!! : ";

// Lines cut at every LF and every CR, empty ones dropped.
std::vector<std::string_view> SplitTextNewLine(std::string_view text);
// Values between commas; n commas make n + 1 values, empty ones included.
std::vector<std::string_view> SplitValues(std::string_view line);
// Whether the first line of a table text names the column.
bool HeaderHasColumn(std::string_view text, std::string_view column);

// Lenient number reads of table cells: blanks around an optional sign and the digits; an empty,
// malformed or out-of-range value gives 0.
std::int32_t StringToInt(std::string_view text);
std::uint32_t StringToUInt(std::string_view text);
std::int64_t StringToLong(std::string_view text);
float StringToFloat(std::string_view text);
std::string FloatToString(float value);

std::string ValsLengthMessage(std::size_t keyCount, std::size_t valueCount);
std::string ParseLineMessage(std::string_view line, const std::exception& error);

}  // namespace Detail

// Reads a comma-separated table into records, matching columns to fields by the header's names.
// There is no quoting: a value holding a comma splits there and the line fails the count check.
template <LayoutRecord T>
class CSVParser : public IParser<std::vector<T>, std::string> {
public:
    CSVParser() = default;

    // The records in line order. Throws ParseFailedException at an empty text, at the first line
    // whose value count differs from the header's, or at a line whose record cannot be built.
    std::vector<T> Parse(const std::string& text) override;

    // The header of all field names, then one line per record; no line break after the last.
    std::string Reverse(const std::vector<T>& dtos) override;

private:
    // The field index each header column feeds, or -1 for a column that names no field.
    static std::vector<int> MatchColumns(const std::vector<std::string_view>& keys);
    T ParseLine(const std::vector<int>& columns, const std::vector<std::string_view>& vals);
    void SetValue(T& obj, const FieldInfo<T>& info, std::string_view val);
    void OutputErrorLog(std::string_view) {}

    std::string _parseClassName;
};

template <LayoutRecord T>
std::vector<T> CSVParser<T>::Parse(const std::string& text) {
    _parseClassName = RecordLayout<T>::NAME;
    if (text.empty()) {
        throw ParseFailedException(std::string(Detail::TEXT_FAILED_MESSAGE) + text);
    }
    std::vector<T> list;
    const std::vector<std::string_view> lines = Detail::SplitTextNewLine(text);
    if (lines.empty()) {
        return list;
    }
    const std::vector<std::string_view> keys = Detail::SplitValues(lines.front());
    const std::vector<int> columns = MatchColumns(keys);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> vals = Detail::SplitValues(lines[i]);
        if (vals.size() != keys.size()) {
            std::string message = Detail::ValsLengthMessage(keys.size(), vals.size());
            OutputErrorLog(message);
            throw ParseFailedException(message);
        }
        try {
            list.push_back(ParseLine(columns, vals));
        } catch (const std::exception& error) {
            std::string message = Detail::ParseLineMessage(lines[i], error);
            OutputErrorLog(message);
            throw ParseFailedException(message, std::current_exception());
        }
    }
    return list;
}

template <LayoutRecord T>
std::string CSVParser<T>::Reverse(const std::vector<T>& dtos) {
    constexpr auto& fields = RecordLayout<T>::FIELDS;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += fields[i].name;
    }
    for (const T& dto : dtos) {
        text += '\n';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            const auto& member = fields[i].member;
            switch (fields[i].type) {
                case FieldType::Int32:
                    text += std::to_string(dto.*(member.int32));
                    break;
                case FieldType::UInt32:
                    text += std::to_string(dto.*(member.uint32));
                    break;
                case FieldType::Int64:
                    text += std::to_string(dto.*(member.int64));
                    break;
                case FieldType::Float32:
                    text += Detail::FloatToString(dto.*(member.float32));
                    break;
                case FieldType::Text:
                    text += dto.*(member.text);
                    break;
            }
        }
    }
    return text;
}

template <LayoutRecord T>
std::vector<int> CSVParser<T>::MatchColumns(const std::vector<std::string_view>& keys) {
    constexpr auto& fields = RecordLayout<T>::FIELDS;
    std::vector<int> columns(keys.size(), -1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].name == keys[i]) {
                columns[i] = static_cast<int>(f);
                break;
            }
        }
    }
    return columns;
}

template <LayoutRecord T>
T CSVParser<T>::ParseLine(const std::vector<int>& columns, const std::vector<std::string_view>& vals) {
    T obj{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] >= 0) {
            SetValue(obj, RecordLayout<T>::FIELDS[static_cast<std::size_t>(columns[i])], vals[i]);
        }
    }
    return obj;
}

template <LayoutRecord T>
void CSVParser<T>::SetValue(T& obj, const FieldInfo<T>& info, std::string_view val) {
    switch (info.type) {
        case FieldType::Int32:
            obj.*(info.member.int32) = Detail::StringToInt(val);
            break;
        case FieldType::UInt32:
            obj.*(info.member.uint32) = Detail::StringToUInt(val);
            break;
        case FieldType::Int64:
            obj.*(info.member.int64) = Detail::StringToLong(val);
            break;
        case FieldType::Float32:
            obj.*(info.member.float32) = Detail::StringToFloat(val);
            break;
        case FieldType::Text:
            obj.*(info.member.text) = std::string(val);
            break;
    }
}

}  // namespace Zelvin::DTO
