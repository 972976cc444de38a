#pragma once

#include <cstdint>

#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCardLevelContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardLevel> {
public:
    DTOCardLevelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardLevelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardLevel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardLevel, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardLevel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardLevel>;
