/*
 * Declares the table class for DTOTreasureReward records and keeps its templates from being
 * compiled in each file that uses it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A separate type from the DTOTreasureReportReward table, since the two bases differ in their
// record argument.
class DTOTreasureRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureReward> {
public:
    DTOTreasureRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureReward>;
// A function template needs its own extern line; the class declarations above have no effect on
// it. The span passed in does not own its bytes.
extern template ::DTO::DTOTreasureReward Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureReward>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureReward>(
    const ::DTO::DTOTreasureReward&);
