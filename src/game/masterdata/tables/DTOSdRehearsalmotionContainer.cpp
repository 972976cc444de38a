#include "masterdata/tables/DTOSdRehearsalmotionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdRehearsalmotion>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdRehearsalmotion, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSdRehearsalmotion>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdRehearsalmotion>;
