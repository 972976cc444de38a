#include "masterdata/tables/DTOReasonContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReason>;
template class Zelvin::DTO::BinaryParser<DTO::DTOReason>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReason, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOReason>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReason>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReason>;
template ::DTO::DTOReason Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReason>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReason>(const ::DTO::DTOReason&);
