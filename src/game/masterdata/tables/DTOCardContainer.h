/*
 * Defines the int32-keyed DTOCard table and shares one compiled set of its templates among
 * including files.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCard.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Members put in this class belong to the DTOCard table alone, while a change to the base reaches
// the other tables built on it.
class DTOCardContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCard> {
public:
    DTOCardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCard>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCard>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCard, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCard>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCard>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCard>;
extern template ::DTO::DTOCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCard>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCard>(
    const ::DTO::DTOCard&);
