#pragma once

#include <cstdint>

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
