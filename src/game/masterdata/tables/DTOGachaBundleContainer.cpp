#include "masterdata/tables/DTOGachaBundleContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaBundle>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaBundle>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaBundle, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaBundle>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaBundle>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaBundle>;
template ::DTO::DTOGachaBundle Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaBundle>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaBundle>(
    const ::DTO::DTOGachaBundle&);
