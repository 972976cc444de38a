/*
 * Provides the linkable DTOCardPotentialCostReward versions of the shared table templates.
 */
#include "masterdata/tables/DTOCardPotentialCostRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostReward>;
template ::DTO::DTOCardPotentialCostReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostReward>(std::span<const std::uint8_t>);
// The explicit :: in the parameter matters, since names after the qualified function name are
// looked up within Zelvin::DTO, where a bare DTO means the wrong namespace.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostReward>(
    const ::DTO::DTOCardPotentialCostReward&);
