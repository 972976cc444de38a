#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryMainChapter.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryMainChapterContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryMainChapter> {
public:
    DTOMemoryStoryMainChapterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryMainChapterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainChapter>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainChapter>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryMainChapter>;
extern template ::DTO::DTOMemoryStoryMainChapter
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryMainChapter>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryMainChapter>(
    const ::DTO::DTOMemoryStoryMainChapter&);
