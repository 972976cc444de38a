/*
 * Instantiates, in one translation unit, the templates that the DTOBattleMainReward container
 * depends on.
 */
#include "masterdata/tables/DTOBattleMainRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainReward>;
// This emits the members of the direct base of DTOBattleMainRewardContainer. The container class
// is an ordinary class, not a template, so it needs no instantiation line of its own.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainReward>;
template ::DTO::DTOBattleMainReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainReward>(
    const ::DTO::DTOBattleMainReward&);
