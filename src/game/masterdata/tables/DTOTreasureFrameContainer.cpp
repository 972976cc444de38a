/*
 * Compiles the templates for the int32-keyed DTOTreasureFrame table, whose header declares them
 * extern.
 */
#include "masterdata/tables/DTOTreasureFrameContainer.h"

// The key and record types must equal those in the header; a changed key here would leave the
// header's specialisation without its definition.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureFrame>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureFrame>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureFrame, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureFrame>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureFrame>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureFrame>;
template ::DTO::DTOTreasureFrame Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureFrame>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureFrame>(
    const ::DTO::DTOTreasureFrame&);
