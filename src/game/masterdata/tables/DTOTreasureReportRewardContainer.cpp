/*
 * Compiles the container, parser and conversion templates for int32-keyed DTOTreasureReportReward
 * records, once for the program.
 */
#include "masterdata/tables/DTOTreasureReportRewardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureReportReward>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureReportReward>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureReportReward, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureReportReward>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureReportReward>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureReportReward>;
// Here the return type fills the first line and the function name follows on the next; it is still
// one instantiation, separate from the class ones.
template ::DTO::DTOTreasureReportReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureReportReward>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureReportReward>(
    const ::DTO::DTOTreasureReportReward&);
