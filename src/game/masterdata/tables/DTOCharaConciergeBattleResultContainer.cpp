#include "masterdata/tables/DTOCharaConciergeBattleResultContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeBattleResult>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeBattleResult>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeBattleResult, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeBattleResult>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeBattleResult>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeBattleResult>;
template ::DTO::DTOCharaConciergeBattleResult Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOCharaConciergeBattleResult>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeBattleResult>(
    const ::DTO::DTOCharaConciergeBattleResult&);
