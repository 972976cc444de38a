#pragma once

#include <cstdint>
#include <span>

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
extern template ::DTO::DTOCharaConciergeBattleResult Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOCharaConciergeBattleResult>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<
    ::DTO::DTOCharaConciergeBattleResult>(const ::DTO::DTOCharaConciergeBattleResult&);
