/*
 * Produces the object code for the DTOBattleMainRaid container and its byte conversions, which the
 * header declares extern.
 */
#include "masterdata/tables/DTOBattleMainRaidContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainRaid>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainRaid, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainRaid>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainRaid>;
// Return type and template argument name the same record, as the function builds the object from
// the bytes and hands it back by value.
template ::DTO::DTOBattleMainRaid Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainRaid>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainRaid>(
    const ::DTO::DTOBattleMainRaid&);
