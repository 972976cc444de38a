#include "masterdata/tables/DTOStoryEventConditionTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryEventConditionType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryEventConditionType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryEventConditionType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryEventConditionType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryEventConditionType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryEventConditionType>;
template ::DTO::DTOStoryEventConditionType
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryEventConditionType>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryEventConditionType>(
    const ::DTO::DTOStoryEventConditionType&);
