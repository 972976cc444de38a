/*
 * Emits the templates that the DTOQuestDailyRewardJewel container relies on, giving the header's
 * extern template declarations their definitions.
 */
#include "masterdata/tables/DTOQuestDailyRewardJewelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>;
// Bytes and BinaryParser are spelled out as arguments here, so swapping either one means editing
// this line and its extern twin together.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyRewardJewel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyRewardJewel>;
template ::DTO::DTOQuestDailyRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyRewardJewel>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyRewardJewel>(
    const ::DTO::DTOQuestDailyRewardJewel&);
