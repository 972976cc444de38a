#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaOddsReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaOddsRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaOddsReward> {
public:
    DTOGachaOddsRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaOddsRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaOddsReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaOddsReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaOddsReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaOddsReward>;
extern template ::DTO::DTOGachaOddsReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaOddsReward>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaOddsReward>(
    const ::DTO::DTOGachaOddsReward&);
