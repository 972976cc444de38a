/*
 * Specifies the container type for DTOQuestEventChapter records, keyed by std::int32_t, and
 * declares that the templates it rests on are instantiated in the matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEventChapter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The record type must be complete for byte conversion by value, which is why its header is
// included rather than forward declared.
class DTOQuestEventChapterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEventChapter> {
public:
    DTOQuestEventChapterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEventChapterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventChapter>;
// Extern declarations do not prevent inlining; the compiler may still expand small members at the
// call site.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventChapter, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEventChapter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventChapter>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventChapter>;
extern template ::DTO::DTOQuestEventChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventChapter>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventChapter>(
    const ::DTO::DTOQuestEventChapter&);
