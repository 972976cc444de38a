#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardTalent.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCardTalentContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardTalent> {
public:
    DTOCardTalentContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardTalentContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardTalent>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardTalent>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardTalent, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardTalent>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardTalent>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardTalent>;
extern template ::DTO::DTOCardTalent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardTalent>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardTalent>(
    const ::DTO::DTOCardTalent&);
