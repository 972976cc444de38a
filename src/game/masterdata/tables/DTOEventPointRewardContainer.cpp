/*
 * Emits the binary container, parser and conversion code for int32-keyed DTOEventPointReward
 * records.
 */
#include "masterdata/tables/DTOEventPointRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventPointReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventPointReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventPointReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventPointReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventPointReward>;
// Instantiating this class does not emit the members it inherits, which is why the other container
// templates have lines of their own.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventPointReward>;
template ::DTO::DTOEventPointReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventPointReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventPointReward>(
    const ::DTO::DTOEventPointReward&);
