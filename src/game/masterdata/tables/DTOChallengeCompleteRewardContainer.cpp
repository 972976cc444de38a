#include "masterdata/tables/DTOChallengeCompleteRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeCompleteReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeCompleteReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeCompleteReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallengeCompleteReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeCompleteReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeCompleteReward>;
template ::DTO::DTOChallengeCompleteReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeCompleteReward>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeCompleteReward>(
    const ::DTO::DTOChallengeCompleteReward&);
