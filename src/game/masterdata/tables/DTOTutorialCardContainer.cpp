/*
 * Emits the template code for the DTOTutorialCard table once for the whole program; a second .cpp
 * with the same definitions would break the one-definition rule.
 */
#include "masterdata/tables/DTOTutorialCardContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialCard>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialCard>;
// These arguments must equal those in the header's extern line, or this would emit a
// specialization nobody was promised.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialCard, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTutorialCard>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialCard>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialCard>;
template ::DTO::DTOTutorialCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialCard>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialCard>(
    const ::DTO::DTOTutorialCard&);
