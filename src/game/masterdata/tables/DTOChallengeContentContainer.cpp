#include "masterdata/tables/DTOChallengeContentContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeContent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeContent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeContent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeContent>;
