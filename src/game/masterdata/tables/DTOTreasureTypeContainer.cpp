/*
 * Emits the template code for the DTOTreasureType table in this one translation unit. Including
 * the header first puts its extern declarations ahead of the definitions, the order C++ requires.
 */
#include "masterdata/tables/DTOTreasureTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureType>;
// The class instantiations above don't reach this function template or the next, so both
// conversions are instantiated by name.
template ::DTO::DTOTreasureType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureType>(
    const ::DTO::DTOTreasureType&);
