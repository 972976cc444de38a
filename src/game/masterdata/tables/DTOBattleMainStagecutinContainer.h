#pragma once

#include <cstdint>

#include "masterdata/records/DTOBattleMainStagecutin.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleMainStagecutinContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleMainStagecutin> {
public:
    DTOBattleMainStagecutinContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleMainStagecutinContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleMainStagecutin,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleMainStagecutin>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleMainStagecutin>;
