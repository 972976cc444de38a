/*
 * Compiles the templates that the int32-keyed DTODeck table is built from.
 */
#include "masterdata/tables/DTODeckContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTODeck>;
template class Zelvin::DTO::BinaryParser<DTO::DTODeck>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTODeck, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTODeck>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTODeck>;
// Explicit instantiation does not reach the members of base classes, so this line alone would not
// emit the code of the other templates listed here.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTODeck>;
template ::DTO::DTODeck Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTODeck>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTODeck>(const ::DTO::DTODeck&);
