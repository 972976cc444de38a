/*
 * Compiles the table templates for DTOEventSpecialCard records, keyed by int32 and read from
 * binary data.
 */
#include "masterdata/tables/DTOEventSpecialCardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventSpecialCard>;
// All ordinary members of the parser are compiled here, used or not, so incompatibilities with the
// record type show up in this file.
template class Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialCard>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventSpecialCard, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialCard>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventSpecialCard>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventSpecialCard>;
template ::DTO::DTOEventSpecialCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventSpecialCard>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventSpecialCard>(
    const ::DTO::DTOEventSpecialCard&);
