#include "masterdata/tables/DTOBattleEventRaidContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventRaid>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventRaid, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventRaid>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventRaid>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventRaid>;
