/*
 * Declares the quest main talk table, a container of DTOQuestMainTalk records under 32-bit integer
 * keys, whose template code is generated in one unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainTalk.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Instantiating the base here needs its class definition, so the extern lines below save generated
// code, not the parsing of the template headers.
class DTOQuestMainTalkContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainTalk> {
public:
    DTOQuestMainTalkContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainTalkContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainTalk>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalk>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainTalk, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalk>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainTalk>;
// Removing this line would still build, but units using the container could then each generate
// their own copy of its code.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainTalk>;
extern template ::DTO::DTOQuestMainTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainTalk>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainTalk>(
    const ::DTO::DTOQuestMainTalk&);
