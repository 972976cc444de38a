/*
 * Builds the DTOBattleMainStagecutin specializations that the header declares extern, from the
 * dictionary up to the master data container.
 */
#include "masterdata/tables/DTOBattleMainStagecutinContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStagecutin>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStagecutin, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
// Reading and writing are separate function templates, so each direction has its own line.
// Dropping one would leave that direction without a definition here.
template ::DTO::DTOBattleMainStagecutin
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleMainStagecutin>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleMainStagecutin>(
    const ::DTO::DTOBattleMainStagecutin&);
