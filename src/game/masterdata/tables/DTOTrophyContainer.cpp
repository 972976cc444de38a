/*
 * Emits the template code that every user of DTOTrophyContainer links against, from the record
 * parser up to the master table base.
 */
#include "masterdata/tables/DTOTrophyContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTrophy>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTrophy>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTrophy, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTrophy>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTrophy>;
// Dropping a line here while the header still declares it extern can leave users of the table with
// unresolved symbols at link time.
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTrophy>;
template ::DTO::DTOTrophy Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTrophy>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTrophy>(const ::DTO::DTOTrophy&);
