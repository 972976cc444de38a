#include "masterdata/tables/DTOLoginBonusRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonusReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonusReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonusReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonusReward>;
template ::DTO::DTOLoginBonusReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonusReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonusReward>(
    const ::DTO::DTOLoginBonusReward&);
