/*
 * Generates, in one translation unit, the container, parser and byte-conversion code for DTOTeam
 * records keyed by int32.
 */
#include "masterdata/tables/DTOTeamContainer.h"

// Instantiating a whole class compiles its unused ordinary members too, so DTOTeam must support
// what all of them do.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTeam>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTeam>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTeam, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTeam>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTeam>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTeam>;
template ::DTO::DTOTeam Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTeam>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTeam>(const ::DTO::DTOTeam&);
