/*
 * Emits the binary table code for DTOEventType records keyed by int32.
 */
#include "masterdata/tables/DTOEventTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventType>;
template ::DTO::DTOEventType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventType>(
    std::span<const std::uint8_t>);
// Instantiating BytesToObject does not bring this function along, so the conversion from record to
// bytes is requested separately.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventType>(
    const ::DTO::DTOEventType&);
