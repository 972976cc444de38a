/*
 * Declares the int32-keyed DTOEventRankingReward table and the list of template specializations it
 * shares across including files.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventRankingReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Only names the specialization; the key type given here must stay the same as in the extern list,
// or that list no longer applies to this base.
class DTOEventRankingRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventRankingReward> {
public:
    DTOEventRankingRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventRankingRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventRankingReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventRankingReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventRankingReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventRankingReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventRankingReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventRankingReward>;
// Takes a non-owning view of the bytes and returns the record by value, so the buffer has to
// outlive the call.
extern template ::DTO::DTOEventRankingReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventRankingReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventRankingReward>(
    const ::DTO::DTOEventRankingReward&);
