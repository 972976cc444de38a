/*
 * Defines a container type for DTOQuestDailyRewardJewel records with std::int32_t keys, then marks
 * the templates involved as instantiated elsewhere. Files that include it get the full type but
 * not another copy of the member code.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyRewardJewel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Holds no fields beyond those of the base, so its contents are whatever MasterDataContainer
// keeps.
class DTOQuestDailyRewardJewelContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyRewardJewel> {
public:
    DTOQuestDailyRewardJewelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyRewardJewelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>;
// DTOContainer is listed separately from MasterDataContainer because an explicit instantiation
// does not extend to inherited members.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
extern template ::DTO::DTOQuestDailyRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyRewardJewel>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyRewardJewel>(
    const ::DTO::DTOQuestDailyRewardJewel&);
