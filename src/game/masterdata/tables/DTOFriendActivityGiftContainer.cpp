/*
 * Emits the compiled binary table code for DTOFriendActivityGift records keyed by int32.
 */
#include "masterdata/tables/DTOFriendActivityGiftContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendActivityGift>;
template class Zelvin::DTO::BinaryParser<DTO::DTOFriendActivityGift>;
// DTOContainer takes the raw data type and the parser as separate arguments, so the two have to be
// changed together if the table's format changes.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendActivityGift, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOFriendActivityGift>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendActivityGift>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendActivityGift>;
template ::DTO::DTOFriendActivityGift Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendActivityGift>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendActivityGift>(
    const ::DTO::DTOFriendActivityGift&);
