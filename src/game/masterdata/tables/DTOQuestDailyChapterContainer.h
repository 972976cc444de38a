/*
 * Sets up a container type for DTOQuestDailyChapter records under std::int32_t keys. The extern
 * template list after the class stops including files from emitting their own copies of the
 * template members.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyChapter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Using this class as a base still instantiates the class definition of MasterDataContainer in
// each including file; the extern lines hold back only the member code.
class DTOQuestDailyChapterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyChapter> {
public:
    DTOQuestDailyChapterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyChapterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyChapter>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyChapter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyChapter, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyChapter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyChapter>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyChapter>;
extern template ::DTO::DTOQuestDailyChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyChapter>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyChapter>(
    const ::DTO::DTOQuestDailyChapter&);
