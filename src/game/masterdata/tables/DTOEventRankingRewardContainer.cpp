/*
 * Holds the instantiations that give the int32-keyed DTOEventRankingReward table its compiled
 * code.
 */
#include "masterdata/tables/DTOEventRankingRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventRankingReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventRankingReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventRankingReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventRankingReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventRankingReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventRankingReward>;
// The return and parameter types must agree with the template's own declaration, otherwise the
// compiler finds no BytesToObject to instantiate and rejects the line.
template ::DTO::DTOEventRankingReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventRankingReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventRankingReward>(
    const ::DTO::DTOEventRankingReward&);
