#include "masterdata/tables/DTOEventMasterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventMaster>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventMaster, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventMaster>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventMaster>;
