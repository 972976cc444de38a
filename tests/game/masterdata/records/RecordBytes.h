#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/parsers/RecordLayout.h"

// A record image written by hand at the offsets a test names, independent of the record layouts.
class RecordBytes {
public:
    explicit RecordBytes(std::size_t size) : _bytes(size, 0) {}

    RecordBytes& I32(std::size_t offset, std::int32_t value) {
        return U32(offset, static_cast<std::uint32_t>(value));
    }
    RecordBytes& U32(std::size_t offset, std::uint32_t value) {
        Check(offset, 4);
        for (int i = 0; i < 4; ++i) {
            _bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
        return *this;
    }
    RecordBytes& F32(std::size_t offset, float value) {
        return U32(offset, std::bit_cast<std::uint32_t>(value));
    }
    // The text and its NUL.
    RecordBytes& Text(std::size_t offset, std::string_view text) {
        Check(offset, text.size() + 1);
        std::memcpy(_bytes.data() + offset, text.data(), text.size());
        return *this;
    }

    const Zelvin::DTO::Bytes& Bytes() const { return _bytes; }

private:
    void Check(std::size_t offset, std::size_t size) const {
        if (offset + size > _bytes.size()) {
            throw std::out_of_range("write past the record image");
        }
    }

    Zelvin::DTO::Bytes _bytes;
};

// Concatenated copies of an image, with `tail` extra bytes.
inline Zelvin::DTO::Bytes Repeat(const Zelvin::DTO::Bytes& image, std::size_t count, std::size_t tail = 0) {
    Zelvin::DTO::Bytes all;
    for (std::size_t i = 0; i < count; ++i) {
        all.insert(all.end(), image.begin(), image.end());
    }
    all.resize(all.size() + tail, 0x5A);
    return all;
}

// A record type's field table, read through a volatile pointer: checks that loop over the fields of
// 164 record types stay loops instead of being unrolled field by field, which costs minutes of
// compile time and tests nothing more.
template <class T>
std::span<const Zelvin::DTO::FieldInfo<T>> FieldsOf() {
    static const auto* volatile fields = &Zelvin::DTO::RecordLayout<T>::FIELDS;
    return *fields;
}

namespace DTO {

// Failure messages print records field by field.
template <Zelvin::DTO::LayoutRecord T>
void PrintTo(const T& record, std::ostream* os) {
    using Zelvin::DTO::FieldType;
    *os << Zelvin::DTO::RecordLayout<T>::NAME << " {";
    for (const auto& field : FieldsOf<T>()) {
        *os << ' ' << field.name << '=';
        switch (field.type) {
            case FieldType::Int32:
                *os << record.*(field.member.int32);
                break;
            case FieldType::UInt32:
                *os << record.*(field.member.uint32);
                break;
            case FieldType::Int64:
                *os << record.*(field.member.int64);
                break;
            case FieldType::Float32:
                *os << record.*(field.member.float32);
                break;
            case FieldType::Text:
                *os << '"' << record.*(field.member.text) << '"';
                break;
        }
    }
    *os << " }";
}

}  // namespace DTO
