/*
 * Declares the quest tutorial talk table, which holds DTOQuestTutorialTalk records by 32-bit
 * integer key, and shares one instantiation of its templates between including units.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestTutorialTalk.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The record type is found in the enclosing DTO namespace, so it needs no qualifier here, unlike
// in the declarations below, which sit at global scope.
class DTOQuestTutorialTalkContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestTutorialTalk> {
public:
    DTOQuestTutorialTalkContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestTutorialTalkContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalk, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalk>>;
// Keep this list in step with the .cpp: an extern line without its definition can fail at link
// time.
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalk>;
extern template ::DTO::DTOQuestTutorialTalk
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialTalk>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialTalk>(
    const ::DTO::DTOQuestTutorialTalk&);
