/*
 * Ties DTOQuestDaily records to a std::int32_t-keyed container and hands its template
 * instantiation to the matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestDaily.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// An empty wrapper over the base: a change in MasterDataContainer reaches this type without any
// edit here.
class DTOQuestDailyContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestDaily> {
public:
    DTOQuestDailyContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestDailyContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestDaily>;
// These lines sit outside namespace DTO because an explicit instantiation must appear in a
// namespace that encloses the template.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestDaily>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestDaily, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestDaily>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestDaily>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestDaily>;
extern template ::DTO::DTOQuestDaily Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestDaily>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestDaily>(
    const ::DTO::DTOQuestDaily&);
