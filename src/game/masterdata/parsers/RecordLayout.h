#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zelvin::DTO {

// Column types of master records. Binary tables hold Int32, UInt32, Float32 and Text; Int64 only
// occurs in comma-separated tables.
enum class FieldType : std::uint8_t { Int32 = 0, UInt32 = 1, Int64 = 2, Float32 = 3, Text = 4 };

// One column of a record type: its name, its type, where it lies in a binary record and the member
// it fills. The binary reader, the CSV reader and the keyed tables all work from this one table.
template <class T>
struct FieldInfo {
    union Member {
        std::int32_t T::*int32;
        std::uint32_t T::*uint32;
        std::int64_t T::*int64;
        float T::*float32;
        std::string T::*text;
    };

    std::string_view name;
    FieldType type;
    std::uint32_t offset;  // byte offset within a binary record
    std::uint32_t width;   // bytes within a binary record; a text holds at most width - 1 of them
    Member member;
};

// Builders for field tables. A row class that inherits fields names its own type explicitly
// (Int32Field<Derived>(...)), since a base member's pointer has the base's type.
template <class T>
constexpr FieldInfo<T> Int32Field(std::string_view name, std::uint32_t offset, std::int32_t T::*member) {
    return {name, FieldType::Int32, offset, 4, {.int32 = member}};
}
template <class T>
constexpr FieldInfo<T> UInt32Field(std::string_view name, std::uint32_t offset, std::uint32_t T::*member) {
    return {name, FieldType::UInt32, offset, 4, {.uint32 = member}};
}
template <class T>
constexpr FieldInfo<T> Int64Field(std::string_view name, std::uint32_t offset, std::int64_t T::*member) {
    return {name, FieldType::Int64, offset, 8, {.int64 = member}};
}
template <class T>
constexpr FieldInfo<T> Float32Field(std::string_view name, std::uint32_t offset, float T::*member) {
    return {name, FieldType::Float32, offset, 4, {.float32 = member}};
}
template <class T>
constexpr FieldInfo<T> TextField(std::string_view name, std::uint32_t offset, std::uint32_t width,
                                 std::string T::*member) {
    return {name, FieldType::Text, offset, width, {.text = member}};
}

// Specialised beside every record type with
//   NAME:   the type's full name, namespaces joined by "." ("DTO.DTOCard"),
//   SIZE:   the bytes of one binary record, 0 for a record that only comes as text,
//   FIELDS: the columns in declaration order.
template <class T>
struct RecordLayout;

template <class T>
concept LayoutRecord = std::default_initializable<T> && requires {
    { RecordLayout<T>::NAME } -> std::convertible_to<std::string_view>;
    { RecordLayout<T>::SIZE } -> std::convertible_to<std::size_t>;
    RecordLayout<T>::FIELDS.size();
};

template <class T>
concept BinaryRecord = LayoutRecord<T> &&(RecordLayout<T>::SIZE > 0);

// True when the fields lie back to back from byte 0 without gaps and fill exactly SIZE bytes, each
// at a multiple of 4, as every binary table is written.
template <class T>
consteval bool IsPackedLayout() {
    std::uint32_t next = 0;
    for (const auto& field : RecordLayout<T>::FIELDS) {
        if (field.offset != next || field.offset % 4 != 0 || field.width == 0 || field.width % 4 != 0) {
            return false;
        }
        next += field.width;
    }
    return next == RecordLayout<T>::SIZE;
}

// Where the member a column fills lies within a record object, in bytes from its start.
template <class T>
std::ptrdiff_t MemberOffset(const T& record, const FieldInfo<T>& field) {
    const void* member = nullptr;
    switch (field.type) {
        case FieldType::Int32:
            member = &(record.*(field.member.int32));
            break;
        case FieldType::UInt32:
            member = &(record.*(field.member.uint32));
            break;
        case FieldType::Int64:
            member = &(record.*(field.member.int64));
            break;
        case FieldType::Float32:
            member = &(record.*(field.member.float32));
            break;
        case FieldType::Text:
            member = &(record.*(field.member.text));
            break;
    }
    return static_cast<const char*>(member) - reinterpret_cast<const char*>(&record);
}

// The record that stands for a missing key: every number 0, every text empty.
template <class T>
const T& ZeroRecord() {
    static const T zero{};
    return zero;
}

// The column numbered n among `columns`, which are numbered from `first`; for any other n, the
// zero value of the column type. Records answer their numbered columns ("assetId" + n) with it.
template <class T, class V, std::size_t N>
const V& NumberedColumn(const T& record, const std::array<V T::*, N>& columns, int first, int n) {
    static const V none{};
    if (n < first || n - first >= static_cast<int>(N)) {
        return none;
    }
    return record.*columns[static_cast<std::size_t>(n - first)];
}

}  // namespace Zelvin::DTO
