#include "masterdata/tables/DTOBattleMainStageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStage>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStage>;
