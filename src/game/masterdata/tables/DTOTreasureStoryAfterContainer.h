/*
 * Declares the table class for DTOTreasureStoryAfter records and leaves the templates beneath it
 * to a single translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureStoryAfter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The base is a different specialisation for each record type, so the extern lines below have to
// be repeated for this table.
class DTOTreasureStoryAfterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureStoryAfter> {
public:
    DTOTreasureStoryAfterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureStoryAfterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStoryAfter>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryAfter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStoryAfter, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryAfter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStoryAfter>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStoryAfter>;
// Returns the record by value and reads from a view, so the caller keeps ownership of the source
// bytes.
extern template ::DTO::DTOTreasureStoryAfter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStoryAfter>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStoryAfter>(
    const ::DTO::DTOTreasureStoryAfter&);
