/*
 * Supplies the definitions behind the quest main reward jewel table's extern templates, so their
 * code is generated in this unit.
 */
#include "masterdata/tables/DTOQuestMainRewardJewelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainRewardJewel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainRewardJewel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestMainRewardJewel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainRewardJewel>;
// Function templates are instantiated one by one, as the class instantiations above do not include
// them. The signature must match the template for the compiler to pick it.
template ::DTO::DTOQuestMainRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainRewardJewel>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainRewardJewel>(
    const ::DTO::DTOQuestMainRewardJewel&);
