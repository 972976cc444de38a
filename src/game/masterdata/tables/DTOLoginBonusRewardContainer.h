#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOLoginBonusReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOLoginBonusRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOLoginBonusReward> {
public:
    DTOLoginBonusRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOLoginBonusRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonusReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonusReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonusReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonusReward>;
extern template ::DTO::DTOLoginBonusReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonusReward>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonusReward>(
    const ::DTO::DTOLoginBonusReward&);
