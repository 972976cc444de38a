#include "masterdata/tables/DTOItemContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOItem>;
template class Zelvin::DTO::BinaryParser<DTO::DTOItem>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOItem, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOItem>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOItem>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOItem>;
template ::DTO::DTOItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOItem>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOItem>(const ::DTO::DTOItem&);
