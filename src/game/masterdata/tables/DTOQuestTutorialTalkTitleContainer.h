/*
 * Declares the quest tutorial talk title table, a container of DTOQuestTutorialTalkTitle records
 * with 32-bit integer keys, and leaves the code of its templates to one translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestTutorialTalkTitle.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Holds no data beyond the base subobject, and the defaulted constructor only runs the base and
// member initialisation.
class DTOQuestTutorialTalkTitleContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestTutorialTalkTitle> {
public:
    DTOQuestTutorialTalkTitleContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestTutorialTalkTitleContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalkTitle>;
// Extern here stops implicit instantiation of non-inline members in including units; inline
// members may still be instantiated there so that they can be inlined.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorialTalkTitle>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorialTalkTitle>;
extern template ::DTO::DTOQuestTutorialTalkTitle
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorialTalkTitle>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorialTalkTitle>(
    const ::DTO::DTOQuestTutorialTalkTitle&);
