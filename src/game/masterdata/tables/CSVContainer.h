#pragma once

#include <string>

#include "masterdata/parsers/CSVParser.h"
#include "masterdata/tables/DTOContainer.h"

namespace Zelvin::DTO {

// A keyed table filled from the whole text of a comma-separated table.
template <class KEY, class DATA>
class CSVContainer : public DTOContainer<KEY, DATA, std::string, CSVParser<DATA>> {
protected:
    CSVContainer() = default;
};

}  // namespace Zelvin::DTO
