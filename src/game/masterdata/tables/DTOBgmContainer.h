/*
 * Gives the int32-keyed table of DTOBgm records its own class and tells including files to link to
 * the template code compiled in the .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBgm.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no state or behaviour to the base; it is a distinct type, so a plain MasterDataContainer of
// the same record does not convert to it.
class DTOBgmContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBgm> {
public:
    DTOBgmContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBgmContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBgm>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBgm>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBgm, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBgm>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBgm>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBgm>;
extern template ::DTO::DTOBgm Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBgm>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBgm>(
    const ::DTO::DTOBgm&);
