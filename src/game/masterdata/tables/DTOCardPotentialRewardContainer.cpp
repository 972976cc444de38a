/*
 * Instantiates the shared table, parser and conversion templates for DTOCardPotentialReward.
 */
#include "masterdata/tables/DTOCardPotentialRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialReward>;
// This covers the base of DTOCardPotentialRewardContainer; the derived class is not a template and
// gets its only constructor from the header.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialReward>;
template ::DTO::DTOCardPotentialReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialReward>(
    const ::DTO::DTOCardPotentialReward&);
