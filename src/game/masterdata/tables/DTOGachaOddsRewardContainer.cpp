#include "masterdata/tables/DTOGachaOddsRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaOddsReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaOddsReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaOddsReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaOddsReward>;
template ::DTO::DTOGachaOddsReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaOddsReward>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaOddsReward>(
    const ::DTO::DTOGachaOddsReward&);
