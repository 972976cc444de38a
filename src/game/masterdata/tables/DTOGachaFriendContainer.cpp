#include "masterdata/tables/DTOGachaFriendContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaFriend>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaFriend, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaFriend>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaFriend>;
template ::DTO::DTOGachaFriend Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaFriend>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaFriend>(
    const ::DTO::DTOGachaFriend&);
