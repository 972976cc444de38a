#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace Zelvin::DTO {

using Bytes = std::vector<std::uint8_t>;

namespace Detail {

// A text[N] field: the bytes before the first NUL, never beyond the field; a field without a NUL
// keeps all N bytes. Bytes that are not valid UTF-8 read as the empty text. Out of line and into
// the member, so that a record's decoder stays small.
void ReadText(std::string& text, const std::uint8_t* field, std::size_t width);

// Stores a text cut at its first NUL and after the last whole UTF-8 character that fits in
// width - 1 bytes; the rest of the field stays as it is (zero in a fresh record image).
void WriteText(std::uint8_t* field, std::size_t width, std::string_view text);

[[noreturn]] void ThrowShortRecord(std::string_view recordName, std::size_t size, std::size_t needed);

inline std::uint32_t LoadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::uint64_t LoadLe64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(LoadLe32(p)) | static_cast<std::uint64_t>(LoadLe32(p + 4)) << 32;
}

inline void StoreLe32(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

inline void StoreLe64(std::uint8_t* p, std::uint64_t value) {
    StoreLe32(p, static_cast<std::uint32_t>(value));
    StoreLe32(p + 4, static_cast<std::uint32_t>(value >> 32));
}

// One field per instantiation, so that the type switch and the member pointer fold away.
template <class T, std::size_t I>
inline void ReadField(T& record, const std::uint8_t* data) {
    constexpr FieldInfo<T> field = RecordLayout<T>::FIELDS[I];
    const std::uint8_t* p = data + field.offset;
    if constexpr (field.type == FieldType::Int32) {
        record.*(field.member.int32) = static_cast<std::int32_t>(LoadLe32(p));
    } else if constexpr (field.type == FieldType::UInt32) {
        record.*(field.member.uint32) = LoadLe32(p);
    } else if constexpr (field.type == FieldType::Int64) {
        record.*(field.member.int64) = static_cast<std::int64_t>(LoadLe64(p));
    } else if constexpr (field.type == FieldType::Float32) {
        record.*(field.member.float32) = std::bit_cast<float>(LoadLe32(p));
    } else {
        ReadText(record.*(field.member.text), p, field.width);
    }
}

template <class T, std::size_t I>
inline void WriteField(const T& record, std::uint8_t* data) {
    constexpr FieldInfo<T> field = RecordLayout<T>::FIELDS[I];
    std::uint8_t* p = data + field.offset;
    if constexpr (field.type == FieldType::Int32) {
        StoreLe32(p, static_cast<std::uint32_t>(record.*(field.member.int32)));
    } else if constexpr (field.type == FieldType::UInt32) {
        StoreLe32(p, record.*(field.member.uint32));
    } else if constexpr (field.type == FieldType::Int64) {
        StoreLe64(p, static_cast<std::uint64_t>(record.*(field.member.int64)));
    } else if constexpr (field.type == FieldType::Float32) {
        StoreLe32(p, std::bit_cast<std::uint32_t>(record.*(field.member.float32)));
    } else {
        WriteText(p, field.width, record.*(field.member.text));
    }
}

// Fills every field of a record from SIZE bytes that the caller has checked are there; the table
// reader calls it once per record, so it stays inline.
template <class T>
inline void DecodeInto(T& record, const std::uint8_t* data) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (ReadField<T, I>(record, data), ...);
    }
    (std::make_index_sequence<RecordLayout<T>::FIELDS.size()>{});
}

// Whether a record's bytes in memory are its table image: numbers only, each member at its column's
// offset, nothing else in the object, on a little-endian machine. Such tables are copied whole.
template <class T>
bool IsRecordImage() {
    static const bool image = [] {
        if constexpr (!std::is_trivially_copyable_v<T> || sizeof(T) != RecordLayout<T>::SIZE ||
                      std::endian::native != std::endian::little) {
            return false;
        } else {
            const T record{};
            for (const auto& field : RecordLayout<T>::FIELDS) {
                if (field.type == FieldType::Text || field.type == FieldType::Int64 ||
                    MemberOffset(record, field) != static_cast<std::ptrdiff_t>(field.offset)) {
                    return false;
                }
            }
            return true;
        }
    }();
    return image;
}

}  // namespace Detail

// Conversion between one binary record image and its record value.
class BinaryUtil {
public:
    BinaryUtil() = default;

    // Builds a record from the first SIZE bytes; a shorter input is rejected with
    // std::invalid_argument. Nothing beyond SIZE bytes is read.
    template <BinaryRecord T>
    static T BytesToObject(std::span<const std::uint8_t> bytes);

    // The SIZE-byte image of a record in the table file layout; the inverse of BytesToObject for
    // texts within their field's bound.
    template <BinaryRecord T>
    static Bytes ObjectToBytes(const T& record);
};

template <BinaryRecord T>
T BinaryUtil::BytesToObject(std::span<const std::uint8_t> bytes) {
    using Layout = RecordLayout<T>;
    if (bytes.size() < Layout::SIZE) {
        Detail::ThrowShortRecord(Layout::NAME, bytes.size(), Layout::SIZE);
    }
    T record{};
    Detail::DecodeInto(record, bytes.data());
    return record;
}

template <BinaryRecord T>
Bytes BinaryUtil::ObjectToBytes(const T& record) {
    using Layout = RecordLayout<T>;
    Bytes bytes(Layout::SIZE, 0);
    std::uint8_t* data = bytes.data();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (Detail::WriteField<T, I>(record, data), ...);
    }
    (std::make_index_sequence<Layout::FIELDS.size()>{});
    return bytes;
}

}  // namespace Zelvin::DTO
