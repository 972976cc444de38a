/*
 * Supplies the std::int32_t-keyed container type for DTOQuest and declares that its template code
 * is generated elsewhere, in the matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuest.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Only the record type sets this container apart; storage and lookup come from the base.
class DTOQuestContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuest> {
public:
    DTOQuestContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuest>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuest>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuest, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuest>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuest>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuest>;
extern template ::DTO::DTOQuest Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuest>(
    std::span<const std::uint8_t>);
// The leading :: matters in the parameter, where a plain DTO would be looked up inside Zelvin
// first and find Zelvin::DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuest>(
    const ::DTO::DTOQuest&);
