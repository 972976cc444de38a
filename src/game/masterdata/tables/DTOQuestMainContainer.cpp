/*
 * Holds the compiled template code for the quest main table, which users of its header pick up at
 * link time.
 */
#include "masterdata/tables/DTOQuestMainContainer.h"

// The header's extern declarations come first through the include; in one unit, the declaration
// must precede the definition.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMain>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMain>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMain, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMain>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMain>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMain>;
template ::DTO::DTOQuestMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMain>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMain>(
    const ::DTO::DTOQuestMain&);
