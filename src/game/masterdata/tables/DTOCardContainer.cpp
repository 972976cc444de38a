/*
 * Builds the DTOCard specializations of the shared table and conversion templates.
 */
#include "masterdata/tables/DTOCardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCard>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCard>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCard, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCard>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCard>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCard>;
// Without the leading ::, the DTO in ObjectToBytes' parameter would be looked up inside Zelvin
// first and find Zelvin::DTO.
template ::DTO::DTOCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCard>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCard>(const ::DTO::DTOCard&);
