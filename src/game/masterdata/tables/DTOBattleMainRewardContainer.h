/*
 * Specializes the shared container for DTOBattleMainReward and declares the related templates
 * extern to avoid repeated instantiation. The derived class contributes only a name and a default
 * constructor.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleMainReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainReward> {
public:
    DTOBattleMainRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainReward>;
extern template ::DTO::DTOBattleMainReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainReward>(
    std::span<const std::uint8_t>);
// The record is taken by const reference and the encoded bytes come back by value, so the result
// belongs to the caller and doesn't point into a buffer supplied by it.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainReward>(
    const ::DTO::DTOBattleMainReward&);
