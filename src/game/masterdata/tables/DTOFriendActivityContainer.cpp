/*
 * Compiles the container, parser and byte conversion templates for int32-keyed DTOFriendActivity
 * records.
 */
#include "masterdata/tables/DTOFriendActivityContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendActivity>;
template class Zelvin::DTO::BinaryParser<DTO::DTOFriendActivity>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendActivity, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOFriendActivity>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendActivity>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendActivity>;
// Needs the full definition of DTOFriendActivity, which the header brings in, because the record
// is returned by value.
template ::DTO::DTOFriendActivity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendActivity>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendActivity>(
    const ::DTO::DTOFriendActivity&);
