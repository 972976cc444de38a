/*
 * Declares the int32-keyed table class for DTOTreasureReportReward records and has its template
 * code linked in from one translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureReportReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Takes its storage and lookup type from the base arguments, so changing the key means changing
// the extern lines and the .cpp too.
class DTOTreasureReportRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureReportReward> {
public:
    DTOTreasureReportRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureReportRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureReportReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureReportReward>;
// Key, record, payload and parser together identify this specialisation; all four have to agree
// with the definition.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureReportReward,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureReportReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureReportReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureReportReward>;
extern template ::DTO::DTOTreasureReportReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureReportReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureReportReward>(
    const ::DTO::DTOTreasureReportReward&);
