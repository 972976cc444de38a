/*
 * Compiles the template code for DTOBattleEventStagecutin once, so that files using the container
 * link against it rather than each building a copy.
 */
#include "masterdata/tables/DTOBattleEventStagecutinContainer.h"

// Instantiating a class template covers the members of that class but not those of its bases,
// which is why the layers are listed separately.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStagecutin>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStagecutin>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStagecutin, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStagecutin>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStagecutin>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStagecutin>;
template ::DTO::DTOBattleEventStagecutin
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStagecutin>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStagecutin>(
    const ::DTO::DTOBattleEventStagecutin&);
