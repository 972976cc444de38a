#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaFriend.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaFriendContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaFriend> {
public:
    DTOGachaFriendContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaFriendContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaFriend>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaFriend, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaFriend>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaFriend>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaFriend>;
extern template ::DTO::DTOGachaFriend Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaFriend>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaFriend>(
    const ::DTO::DTOGachaFriend&);
