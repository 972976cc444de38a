/*
 * Generates the one set of template definitions behind the int32-keyed DTOTreasureReward table.
 */
#include "masterdata/tables/DTOTreasureRewardContainer.h"

// The definitions need DTOTreasureReward as a complete type, which the header supplies by
// including the record before the container templates are instantiated.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureReward>;
template ::DTO::DTOTreasureReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureReward>(
    const ::DTO::DTOTreasureReward&);
