#pragma once

#include <cstdint>

#include "masterdata/records/DTOBattleMainRaid.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainRaidContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainRaid> {
public:
    DTOBattleMainRaidContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainRaidContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainRaid>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainRaid, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainRaid>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainRaid>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainRaid>;
