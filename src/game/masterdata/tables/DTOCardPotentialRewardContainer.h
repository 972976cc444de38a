/*
 * Defines the int32-keyed DTOCardPotentialReward table and stops including files from generating
 * its template code themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardPotentialReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// DTOCardPotentialReward must be complete before the table is used, so the record header is
// included and not replaced by a forward declaration.
class DTOCardPotentialRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardPotentialReward> {
public:
    DTOCardPotentialRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardPotentialRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialReward>;
// Pairs with the parser definition in the .cpp; the two sets should change together.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialReward>;
extern template ::DTO::DTOCardPotentialReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialReward>(
    const ::DTO::DTOCardPotentialReward&);
