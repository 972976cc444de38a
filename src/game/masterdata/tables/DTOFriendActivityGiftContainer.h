#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOFriendActivityGift.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOFriendActivityGiftContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOFriendActivityGift> {
public:
    DTOFriendActivityGiftContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOFriendActivityGiftContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendActivityGift>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOFriendActivityGift>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendActivityGift, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOFriendActivityGift>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendActivityGift>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendActivityGift>;
extern template ::DTO::DTOFriendActivityGift
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendActivityGift>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendActivityGift>(
    const ::DTO::DTOFriendActivityGift&);
