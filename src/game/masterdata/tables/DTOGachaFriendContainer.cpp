#include "masterdata/tables/DTOGachaFriendContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaFriend>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaFriend, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaFriend>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaFriend>;
