/*
 * Declares the table class for DTOTreasureRarity records and moves the cost of compiling its
 * templates into one .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureRarity.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Has the base's behaviour unchanged; the record type is what sets it apart from other int32-keyed
// tables.
class DTOTreasureRarityContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureRarity> {
public:
    DTOTreasureRarityContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureRarityContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureRarity>;
// The extern lines must be visible before the explicit definitions when both occur in one
// translation unit, which including this header first ensures.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureRarity>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureRarity, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureRarity>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureRarity>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureRarity>;
extern template ::DTO::DTOTreasureRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureRarity>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureRarity>(
    const ::DTO::DTOTreasureRarity&);
