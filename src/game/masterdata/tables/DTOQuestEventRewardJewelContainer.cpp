/*
 * Compiles the container templates for DTOQuestEventRewardJewel, with std::int32_t as the key,
 * into this translation unit.
 */
#include "masterdata/tables/DTOQuestEventRewardJewelContainer.h"

// Without the extern keyword these are definitions, so each may appear only once in the whole
// program.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEventRewardJewel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardJewel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEventRewardJewel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEventRewardJewel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEventRewardJewel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEventRewardJewel>;
template ::DTO::DTOQuestEventRewardJewel
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEventRewardJewel>(std::span<const std::uint8_t>);
// Listed apart from the classes because a function template specialization needs its own explicit
// instantiation.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEventRewardJewel>(
    const ::DTO::DTOQuestEventRewardJewel&);
