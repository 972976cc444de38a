/*
 * Declares the quest tutorial chapter table, which keeps DTOQuestTutorialChapter records under
 * 32-bit integer keys, and has its template code supplied by a single unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestTutorialChapter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Since the base is instantiated by this declaration, a custom specialisation for the record must
// already be visible here, for example from the record's header.
class DTOQuestTutorialChapterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestTutorialChapter> {
public:
    DTOQuestTutorialChapterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestTutorialChapterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialChapter>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialChapter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialChapter,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialChapter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialChapter>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialChapter>;
// The class lines above do not reach this conversion function, so it is declared on its own and
// paired with its own definition in the .cpp.
extern template ::DTO::DTOQuestTutorialChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialChapter>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialChapter>(
    const ::DTO::DTOQuestTutorialChapter&);
