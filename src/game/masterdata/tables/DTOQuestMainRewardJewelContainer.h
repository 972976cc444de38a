/*
 * Declares the quest main reward jewel table, which holds DTOQuestMainRewardJewel records by
 * 32-bit integer key, and points the compiler at one shared instantiation of its templates.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainRewardJewel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Inherits its whole interface from the base. If a member is added here, it is ordinary class code
// and is not covered by the extern template lines below.
class DTOQuestMainRewardJewelContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainRewardJewel> {
public:
    DTOQuestMainRewardJewelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainRewardJewelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardJewel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>;
// This layer names four arguments: key, record, raw form and parser. Changing one means changing
// the .cpp as well.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardJewel,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
extern template ::DTO::DTOQuestMainRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainRewardJewel>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainRewardJewel>(
    const ::DTO::DTOQuestMainRewardJewel&);
