/*
 * Declares the int32-keyed DTOEventPointReward table and tells including files not to generate its
 * template code themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The record header must be included before this point, since the templates are instantiated with
// the complete record type.
class DTOEventPointRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventPointReward> {
public:
    DTOEventPointRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventPointRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventPointReward>;
// Each extern line relies on a counterpart in the source file; adding one here without the other
// can leave unresolved symbols at link time.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventPointReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventPointReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventPointReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventPointReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventPointReward>;
extern template ::DTO::DTOEventPointReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventPointReward>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventPointReward>(
    const ::DTO::DTOEventPointReward&);
