#include "masterdata/tables/DTOBattleSkillRankContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleSkillRank>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleSkillRank, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleSkillRank>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleSkillRank>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleSkillRank>;
