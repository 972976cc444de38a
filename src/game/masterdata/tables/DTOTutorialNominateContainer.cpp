#include "masterdata/tables/DTOTutorialNominateContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialNominate>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialNominate, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialNominate>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialNominate>;
