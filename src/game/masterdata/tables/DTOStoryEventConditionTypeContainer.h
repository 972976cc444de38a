#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryEventConditionType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOStoryEventConditionTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryEventConditionType> {
public:
    DTOStoryEventConditionTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryEventConditionTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryEventConditionType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryEventConditionType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryEventConditionType,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryEventConditionType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryEventConditionType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryEventConditionType>;
extern template ::DTO::DTOStoryEventConditionType
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryEventConditionType>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryEventConditionType>(
    const ::DTO::DTOStoryEventConditionType&);
