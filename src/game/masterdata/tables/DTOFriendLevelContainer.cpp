#include "masterdata/tables/DTOFriendLevelContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendLevel>;
template class Zelvin::DTO::BinaryParser<DTO::DTOFriendLevel>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendLevel, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOFriendLevel>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendLevel>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendLevel>;
template ::DTO::DTOFriendLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendLevel>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendLevel>(
    const ::DTO::DTOFriendLevel&);
