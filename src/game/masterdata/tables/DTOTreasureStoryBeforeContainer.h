/*
 * Defines the table that holds DTOTreasureStoryBefore rows under std::int32_t keys, and tells
 * including files to leave its template code to one .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureStoryBefore.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no behaviour of its own: the base's Initialize passes the bytes on to BinaryContainer, and
// rows are indexed by FetchKey, which is final in the base and so can't be overridden here.
class DTOTreasureStoryBeforeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureStoryBefore> {
public:
    DTOTreasureStoryBeforeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureStoryBeforeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStoryBefore>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStoryBefore, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
extern template ::DTO::DTOTreasureStoryBefore
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStoryBefore>(std::span<const std::uint8_t>);
// The parameter needs its leading ::, because names after the qualified function name are looked
// up from inside Zelvin::DTO, where plain DTO would mean Zelvin::DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStoryBefore>(
    const ::DTO::DTOTreasureStoryBefore&);
