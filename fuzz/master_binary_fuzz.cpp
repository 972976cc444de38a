// The binary master table reader: the first byte chooses the record type, the rest is the file.
// A record written back and read again is stable from the second round on (text ends at its
// first NUL, and the writer keeps a NUL in every text column, so the first round may shorten).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "MasterRecordTypes.h"
#include "masterdata/parsers/BinaryParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    FuzzMaster::VisitRecord(data[0], [&]<class T>() {
        if constexpr (Zelvin::DTO::BinaryRecord<T>) {
            Zelvin::DTO::BinaryParser<T> parser;
            parser.SetTableName("fuzz");
            const auto records = parser.Parse(file);
            constexpr std::size_t width = Zelvin::DTO::RecordLayout<T>::SIZE;
            if (records.size() != file.size() / width) std::abort();
            for (std::size_t i = 0; i < records.size(); ++i) {
                const auto bytes = Zelvin::DTO::BinaryUtil::ObjectToBytes(records[i]);
                if (bytes.size() != width) std::abort();
                // Compared as bytes: a NaN column is never equal to itself.
                const auto again =
                    Zelvin::DTO::BinaryUtil::ObjectToBytes(Zelvin::DTO::BinaryUtil::BytesToObject<T>(bytes));
                if (again != bytes) std::abort();
            }
        }
    });
    return 0;
}
