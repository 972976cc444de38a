#include "masterdata/tables/DTOChallengeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallenge>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallenge>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallenge, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallenge>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallenge>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallenge>;
