/*
 * Gives DTOCardPotentialCostReward an int32-keyed table type whose template code is built once and
 * linked by its users.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardPotentialCostReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A different key type would have to be changed here and in the container and dictionary lines of
// both files, or the instantiated code would no longer serve this base.
class DTOCardPotentialCostRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardPotentialCostReward> {
public:
    DTOCardPotentialCostRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardPotentialCostRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostReward,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostReward>;
extern template ::DTO::DTOCardPotentialCostReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostReward>(
    const ::DTO::DTOCardPotentialCostReward&);
