#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaOddsRarity.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaOddsRarityContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaOddsRarity> {
public:
    DTOGachaOddsRarityContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaOddsRarityContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaOddsRarity>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsRarity>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaOddsRarity, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsRarity>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaOddsRarity>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaOddsRarity>;
extern template ::DTO::DTOGachaOddsRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaOddsRarity>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaOddsRarity>(
    const ::DTO::DTOGachaOddsRarity&);
