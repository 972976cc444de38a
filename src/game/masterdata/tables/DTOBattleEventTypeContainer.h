#pragma once

#include <cstdint>

#include "masterdata/records/DTOBattleEventType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleEventTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventType> {
public:
    DTOBattleEventTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventType>;
