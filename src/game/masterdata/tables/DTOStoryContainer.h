#pragma once

#include <cstdint>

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
