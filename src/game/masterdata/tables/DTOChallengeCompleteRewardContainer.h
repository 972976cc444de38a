#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOChallengeCompleteReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOChallengeCompleteRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOChallengeCompleteReward> {
public:
    DTOChallengeCompleteRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOChallengeCompleteRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeCompleteReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeCompleteReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeCompleteReward,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOChallengeCompleteReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeCompleteReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeCompleteReward>;
extern template ::DTO::DTOChallengeCompleteReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeCompleteReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeCompleteReward>(
    const ::DTO::DTOChallengeCompleteReward&);
