/*
 * Provides the DTOQuestDailyTalkTitle container type, keyed by std::int32_t, and leaves its
 * template members to be compiled in the matching .cpp rather than in each including file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDailyTalkTitle.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Behaviour specific to this table could be added here without touching the base that other tables
// share.
class DTOQuestDailyTalkTitleContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDailyTalkTitle> {
public:
    // Because this constructor is declared, the class is not an aggregate under C++20 rules, even
    // though it adds no members.
    DTOQuestDailyTalkTitleContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyTalkTitleContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDailyTalkTitle>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDailyTalkTitle>;
extern template ::DTO::DTOQuestDailyTalkTitle
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDailyTalkTitle>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDailyTalkTitle>(
    const ::DTO::DTOQuestDailyTalkTitle&);
