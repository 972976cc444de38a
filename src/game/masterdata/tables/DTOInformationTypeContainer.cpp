#include "masterdata/tables/DTOInformationTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOInformationType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOInformationType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOInformationType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOInformationType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOInformationType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOInformationType>;
template ::DTO::DTOInformationType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOInformationType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOInformationType>(
    const ::DTO::DTOInformationType&);
