#include "masterdata/tables/DTOGachaOddsRarityContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaOddsRarity>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsRarity>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaOddsRarity, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaOddsRarity>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaOddsRarity>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaOddsRarity>;
template ::DTO::DTOGachaOddsRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaOddsRarity>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaOddsRarity>(
    const ::DTO::DTOGachaOddsRarity&);
