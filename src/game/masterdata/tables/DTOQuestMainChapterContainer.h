/*
 * Declares the quest main chapter table, a container of DTOQuestMainChapter records with 32-bit
 * integer keys, and suppresses repeated instantiation of the templates beneath it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The base needs the full record type when it is instantiated, which is why the record header is
// included above rather than forward declaring the record.
class DTOQuestMainChapterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainChapter> {
public:
    DTOQuestMainChapterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainChapterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainChapter>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainChapter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainChapter, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainChapter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainChapter>;
// This may follow the class although deriving has already instantiated the base implicitly; the
// language allows an extern declaration after that.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainChapter>;
extern template ::DTO::DTOQuestMainChapter Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainChapter>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainChapter>(
    const ::DTO::DTOQuestMainChapter&);
