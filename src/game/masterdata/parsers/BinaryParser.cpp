#include "masterdata/parsers/BinaryParser.h"

#include <string>

#include "Base/Debug.h"

namespace Zelvin::DTO::Detail {

void WarnTrailingBytes(std::string_view recordName, std::size_t size, std::size_t recordSize) {
    const std::size_t tail = size % recordSize;
    ::Engine::Debug::LogWarning(std::string(recordName) + " table: " + std::to_string(size) +
                                " bytes is not a whole number of " + std::to_string(recordSize) +
                                "-byte records; the last " + std::to_string(tail) + " bytes are ignored");
}

}  // namespace Zelvin::DTO::Detail
