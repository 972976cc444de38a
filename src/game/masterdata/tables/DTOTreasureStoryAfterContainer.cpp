/*
 * Provides the compiled template code for the int32-keyed DTOTreasureStoryAfter table that its
 * header declares extern.
 */
#include "masterdata/tables/DTOTreasureStoryAfterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureStoryAfter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryAfter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureStoryAfter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTreasureStoryAfter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureStoryAfter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureStoryAfter>;
template ::DTO::DTOTreasureStoryAfter Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureStoryAfter>(
    std::span<const std::uint8_t>);
// The leading :: on the parameter type matters: from within BinaryUtil's scope, DTO on its own
// would name Zelvin::DTO, not the records' namespace.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureStoryAfter>(
    const ::DTO::DTOTreasureStoryAfter&);
