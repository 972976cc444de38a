#pragma once

#include <cstdint>

#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeBattleResultContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeBattleResult> {
public:
    DTOCharaConciergeBattleResultContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeBattleResultContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeBattleResult>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeBattleResult>;
extern template class Zelvin::DTO::DTOContainer<
    std::int32_t, DTO::DTOCharaConciergeBattleResult, Zelvin::DTO::Bytes,
    Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeBattleResult>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeBattleResult>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t,
                                                              DTO::DTOCharaConciergeBattleResult>;
