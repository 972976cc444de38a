/*
 * Supplies the template definitions that the DTOCharaLevel table's header declares extern, from
 * the keyed index and parser up to the table base and the two byte conversions.
 */
#include "masterdata/tables/DTOCharaLevelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaLevel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaLevel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaLevel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaLevel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaLevel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaLevel>;
// The conversions are function templates, which no class instantiation above covers, so they are
// instantiated by full signature.
template ::DTO::DTOCharaLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaLevel>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaLevel>(
    const ::DTO::DTOCharaLevel&);
