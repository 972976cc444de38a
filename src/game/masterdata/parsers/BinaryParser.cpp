/*
 * Words the warning that BinaryParser gives when a table's size is not a multiple of its record
 * size, before it goes on to read the whole records.
 */
#include "masterdata/parsers/BinaryParser.h"

#include <string>

#include "Base/Debug.h"

namespace Zelvin::DTO::Detail {

void WarnTrailingBytes(std::string_view tableName, std::string_view recordName, std::size_t size,
                       std::size_t recordSize) {
    // With 50 bytes and 16-byte records, three records are read and the tail is 2.
    const std::size_t tail = size % recordSize;
    // Without a table name the record type alone identifies the table.
    const std::string table = tableName.empty()
                                  ? std::string(recordName)
                                  : "\"" + std::string(tableName) + "\" (" + std::string(recordName) + ")";
    ::Engine::Debug::LogWarning(table + " table: " + std::to_string(size) +
                                " bytes is not a whole number of " + std::to_string(recordSize) +
                                "-byte records; the last " + std::to_string(tail) + " bytes are ignored");
}

}  // namespace Zelvin::DTO::Detail
