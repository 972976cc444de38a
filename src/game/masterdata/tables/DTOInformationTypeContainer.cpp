#include "masterdata/tables/DTOInformationTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOInformationType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOInformationType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOInformationType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOInformationType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOInformationType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOInformationType>;
