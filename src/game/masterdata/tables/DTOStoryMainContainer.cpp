/*
 * Generates the template code behind the int32-keyed DTOStoryMain table, matching the extern
 * declarations in its header.
 */
#include "masterdata/tables/DTOStoryMainContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryMain>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryMain>;
// All four arguments must match the header's; another payload or parser type would name a
// different specialisation and leave the declared one undefined.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryMain, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryMain>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryMain>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryMain>;
template ::DTO::DTOStoryMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryMain>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryMain>(
    const ::DTO::DTOStoryMain&);
