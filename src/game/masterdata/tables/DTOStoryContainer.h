#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStory.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOStoryContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStory> {
public:
    DTOStoryContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStory>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStory>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStory, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStory>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStory>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStory>;
extern template ::DTO::DTOStory Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStory>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStory>(
    const ::DTO::DTOStory&);
