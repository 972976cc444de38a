#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaConciergeQuestResult.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeQuestResultContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeQuestResult> {
public:
    DTOCharaConciergeQuestResultContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeQuestResultContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeQuestResult>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuestResult>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeQuestResult,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuestResult>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeQuestResult>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t,
                                                              DTO::DTOCharaConciergeQuestResult>;
extern template ::DTO::DTOCharaConciergeQuestResult Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOCharaConciergeQuestResult>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<
    ::DTO::DTOCharaConciergeQuestResult>(const ::DTO::DTOCharaConciergeQuestResult&);
