#pragma once

#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/tables/DTOContainer.h"

namespace Zelvin::DTO {

// A keyed table filled from the bytes of a binary table file.
template <class KEY, class DATA>
class BinaryContainer : public DTOContainer<KEY, DATA, Bytes, BinaryParser<DATA>> {
protected:
    BinaryContainer() = default;
};

}  // namespace Zelvin::DTO
