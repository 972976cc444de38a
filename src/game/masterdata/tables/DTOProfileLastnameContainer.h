#pragma once

#include <cstdint>

#include "masterdata/records/DTOProfileLastname.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOProfileLastnameContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOProfileLastname> {
public:
    DTOProfileLastnameContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOProfileLastnameContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProfileLastname>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProfileLastname, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOProfileLastname>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProfileLastname>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProfileLastname>;
