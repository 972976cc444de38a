/*
 * Declares the quest event reward jewel table, a container of DTOQuestEventRewardJewel records
 * under 32-bit integer keys, and tells including units not to generate the heavy template code
 * behind it themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEventRewardJewel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// All behaviour and state come from the MasterDataContainer base. Deriving here already
// instantiates that base class, so an explicit specialisation for this record would have to be
// declared before this point.
class DTOQuestEventRewardJewelContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEventRewardJewel> {
public:
    DTOQuestEventRewardJewelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEventRewardJewelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventRewardJewel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardJewel>;
// The raw form (Bytes) and the parser are part of the type, so these arguments must match the
// definition in the .cpp exactly.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventRewardJewel,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardJewel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventRewardJewel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventRewardJewel>;
extern template ::DTO::DTOQuestEventRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventRewardJewel>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventRewardJewel>(
    const ::DTO::DTOQuestEventRewardJewel&);
