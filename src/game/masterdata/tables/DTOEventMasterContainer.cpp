/*
 * Generates the binary table code for DTOEventMaster records keyed by int32.
 */
#include "masterdata/tables/DTOEventMasterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventMaster>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>;
// Bytes and BinaryParser must be spelled as in the header's extern line, or a different
// specialization is emitted and the declared one stays undefined.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventMaster, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventMaster>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventMaster>;
template ::DTO::DTOEventMaster Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventMaster>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventMaster>(
    const ::DTO::DTOEventMaster&);
