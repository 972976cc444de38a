/*
 * Pairs DTOQuestDailyTalk records with a std::int32_t-keyed container type, and defers the
 * template member code to a single .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyTalk.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Being a class of its own, it is a different type from the containers of other records, so they
// cannot be mixed up in a call.
class DTOQuestDailyTalkContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyTalk> {
public:
    DTOQuestDailyTalkContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyTalkContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyTalk>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalk>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyTalk, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalk>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyTalk>;
// Covers the direct base of the class above; without this line, each file calling its members
// would instantiate them again.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyTalk>;
extern template ::DTO::DTOQuestDailyTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyTalk>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyTalk>(
    const ::DTO::DTOQuestDailyTalk&);
