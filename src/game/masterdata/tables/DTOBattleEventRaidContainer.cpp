/*
 * Emits the compiled template code behind the DTOBattleEventRaid container, which other files
 * reach through the extern declarations in its header.
 */
#include "masterdata/tables/DTOBattleEventRaidContainer.h"

// These definitions must come after the header's extern declarations; C++ doesn't allow the
// reverse order within one translation unit.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventRaid>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventRaid, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventRaid>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventRaid>;
template ::DTO::DTOBattleEventRaid Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventRaid>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventRaid>(
    const ::DTO::DTOBattleEventRaid&);
