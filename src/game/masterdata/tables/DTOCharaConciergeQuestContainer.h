#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaConciergeQuest.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeQuestContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeQuest> {
public:
    DTOCharaConciergeQuestContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeQuestContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeQuest>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeQuest, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
extern template ::DTO::DTOCharaConciergeQuest
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeQuest>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeQuest>(
    const ::DTO::DTOCharaConciergeQuest&);
