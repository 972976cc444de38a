#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/parsers/IParser.h"
#include "masterdata/parsers/RecordLayout.h"

namespace Zelvin::DTO {

namespace Detail {
// The file format has no header or count, so a stray tail is the only sign of a damaged or
// mismatched table file; it is reported, and the whole records are still read.
void WarnTrailingBytes(std::string_view tableName, std::string_view recordName, std::size_t size,
                       std::size_t recordSize);
}  // namespace Detail

// Reads a binary master table: a bare array of fixed-width records in file order.
template <BinaryRecord T>
class BinaryParser : public IParser<std::vector<T>, Bytes> {
public:
    BinaryParser() = default;

    // Every whole record in file order; fewer than SIZE bytes left at the end are ignored.
    std::vector<T> Parse(const Bytes& data) override { return Parse(std::span<const std::uint8_t>(data)); }
    std::vector<T> Parse(std::span<const std::uint8_t> data);

    // Master tables are never written back: always empty.
    Bytes Reverse(const std::vector<T>&) override { return {}; }

    // The table key or file name the warnings name beside the record type.
    void SetTableName(std::string_view tableName) { _tableName = tableName; }

private:
    std::string _tableName;
};

template <BinaryRecord T>
std::vector<T> BinaryParser<T>::Parse(std::span<const std::uint8_t> data) {
    constexpr std::size_t size = RecordLayout<T>::SIZE;
    const std::size_t count = data.size() / size;
    if (data.size() % size != 0) {
        Detail::WarnTrailingBytes(_tableName, RecordLayout<T>::NAME, data.size(), size);
    }
    // One allocation, then each record filled where it lies: no per-record bookkeeping of the list.
    std::vector<T> records(count);
    if (count == 0) {
        return records;
    }
    if (Detail::IsRecordImage<T>()) {
        std::memcpy(static_cast<void*>(records.data()), data.data(), count * size);
        return records;
    }
    T* out = records.data();
    const std::uint8_t* record = data.data();
    for (std::size_t i = 0; i < count; ++i, record += size) {
        Detail::DecodeInto(out[i], record);
    }
    return records;
}

}  // namespace Zelvin::DTO
