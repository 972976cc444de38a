#include "masterdata/tables/DTOPresentKindContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOPresentKind>;
template class Zelvin::DTO::BinaryParser<DTO::DTOPresentKind>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOPresentKind, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOPresentKind>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOPresentKind>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOPresentKind>;
template ::DTO::DTOPresentKind Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOPresentKind>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOPresentKind>(
    const ::DTO::DTOPresentKind&);
