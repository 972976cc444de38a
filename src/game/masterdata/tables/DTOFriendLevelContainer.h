#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOFriendLevel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOFriendLevelContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOFriendLevel> {
public:
    DTOFriendLevelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOFriendLevelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendLevel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOFriendLevel>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendLevel, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOFriendLevel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendLevel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendLevel>;
extern template ::DTO::DTOFriendLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendLevel>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendLevel>(
    const ::DTO::DTOFriendLevel&);
