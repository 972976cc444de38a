/*
 * Supplies the single compiled copy of the template code for int32-keyed DTOEventItem records.
 */
#include "masterdata/tables/DTOEventItemContainer.h"

// The language allows one explicit instantiation definition per program, so these lines must not
// be repeated in another source file.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventItem>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventItem>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventItem, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventItem>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventItem>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventItem>;
template ::DTO::DTOEventItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventItem>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventItem>(
    const ::DTO::DTOEventItem&);
