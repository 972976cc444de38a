#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryCharaLove.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryCharaLoveContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryCharaLove> {
public:
    DTOMemoryStoryCharaLoveContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryCharaLoveContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaLove>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaLove>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaLove>;
extern template ::DTO::DTOMemoryStoryCharaLove
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaLove>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaLove>(
    const ::DTO::DTOMemoryStoryCharaLove&);
