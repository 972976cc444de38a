/*
 * Holds the explicit instantiations for DTOBattleEventReward, matching the extern list in the
 * header one for one.
 */
#include "masterdata/tables/DTOBattleEventRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventReward>;
// A function template is instantiated per record type, so this line is needed besides the class
// lines. Without it, callers that rely on the extern declaration could fail to link.
template ::DTO::DTOBattleEventReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventReward>(
    const ::DTO::DTOBattleEventReward&);
