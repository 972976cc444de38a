#pragma once

#include <cstdint>

#include "masterdata/records/DTOQuestMainRewardJewel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOQuestMainRewardJewelContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainRewardJewel> {
public:
    DTOQuestMainRewardJewelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainRewardJewelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardJewel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardJewel,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
