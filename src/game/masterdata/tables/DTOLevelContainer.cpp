#include "masterdata/tables/DTOLevelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLevel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOLevel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLevel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOLevel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLevel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLevel>;
template ::DTO::DTOLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLevel>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLevel>(const ::DTO::DTOLevel&);
