#include "masterdata/tables/DTOCharaConciergeMemoryContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeMemory>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeMemory, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
template ::DTO::DTOCharaConciergeMemory
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeMemory>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeMemory>(
    const ::DTO::DTOCharaConciergeMemory&);
