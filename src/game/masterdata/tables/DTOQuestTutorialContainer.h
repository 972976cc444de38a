/*
 * Declares the quest tutorial table, mapping 32-bit integer keys to DTOQuestTutorial records, and
 * keeps its template code from being generated in including units.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestTutorial.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// No base method is overridden or hidden here, so calls on this table run the base code unchanged.
class DTOQuestTutorialContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestTutorial> {
public:
    DTOQuestTutorialContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestTutorialContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestTutorial>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorial>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestTutorial, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestTutorial>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestTutorial>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestTutorial>;
extern template ::DTO::DTOQuestTutorial Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestTutorial>(
    std::span<const std::uint8_t>);
// Takes the record by const reference and returns the bytes by value. The leading :: avoids a
// match with Zelvin::DTO, the namespace enclosing BinaryUtil.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestTutorial>(
    const ::DTO::DTOQuestTutorial&);
