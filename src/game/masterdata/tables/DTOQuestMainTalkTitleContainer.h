/*
 * Declares the quest main talk title table, with DTOQuestMainTalkTitle records stored by 32-bit
 * integer key, and prevents including units from repeating its template instantiations.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A separate type from the talk table, with a different base specialisation, so the two cannot be
// passed in place of each other.
class DTOQuestMainTalkTitleContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMainTalkTitle> {
public:
    DTOQuestMainTalkTitleContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainTalkTitleContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMainTalkTitle>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalkTitle>;
// The argument list has to equal the one in the .cpp, as a different parser or raw form would name
// another, undefined specialisation.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMainTalkTitle, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMainTalkTitle>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMainTalkTitle>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMainTalkTitle>;
extern template ::DTO::DTOQuestMainTalkTitle
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMainTalkTitle>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMainTalkTitle>(
    const ::DTO::DTOQuestMainTalkTitle&);
