#include "masterdata/tables/DTOCharaConciergeMemoryContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeMemory>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeMemory, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeMemory>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeMemory>;
