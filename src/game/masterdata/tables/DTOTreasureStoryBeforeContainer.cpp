/*
 * Compiles the template code behind the int32-keyed DTOTreasureStoryBefore table, with the header
 * included first so that its extern declarations precede the definitions.
 */
#include "masterdata/tables/DTOTreasureStoryBeforeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStoryBefore>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStoryBefore, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryBefore>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStoryBefore>;
template ::DTO::DTOTreasureStoryBefore Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStoryBefore>(
    std::span<const std::uint8_t>);
// Completes the pair with BytesToObject. Both are function templates, which the class
// instantiations above do not generate as explicit instantiations.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStoryBefore>(
    const ::DTO::DTOTreasureStoryBefore&);
