/*
 * Produces the object code for the DTOQuestDailyChapter container templates, so that the extern
 * template lines in the header have something to link to.
 */
#include "masterdata/tables/DTOQuestDailyChapterContainer.h"

// Each template gets its own line because instantiating one class does not explicitly instantiate
// the others it uses.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyChapter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyChapter>;
template ::DTO::DTOQuestDailyChapter Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyChapter>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyChapter>(
    const ::DTO::DTOQuestDailyChapter&);
