/*
 * Turns the DTOQuestEventChapter container templates into linkable code, so including files need
 * not instantiate them.
 */
#include "masterdata/tables/DTOQuestEventChapterContainer.h"

// Keep this list in step with the extern list in the header: an entry missing there brings back
// implicit instantiation, and one missing here risks link errors.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventChapter>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventChapter, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventChapter>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventChapter>;
template ::DTO::DTOQuestEventChapter Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventChapter>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventChapter>(
    const ::DTO::DTOQuestEventChapter&);
