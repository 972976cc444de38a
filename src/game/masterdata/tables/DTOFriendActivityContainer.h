/*
 * Declares the int32-keyed DTOFriendActivity table and marks its template specializations as
 * compiled elsewhere.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOFriendActivity.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// DTOFriendActivity is found unqualified because the class sits in namespace DTO; the extern lines
// below are at global scope and must qualify it.
class DTOFriendActivityContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOFriendActivity> {
public:
    DTOFriendActivityContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOFriendActivityContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOFriendActivity>;
// Removing this line would not change behaviour, but each file that uses the parser would then
// compile its own copy.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOFriendActivity>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOFriendActivity, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOFriendActivity>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOFriendActivity>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOFriendActivity>;
extern template ::DTO::DTOFriendActivity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOFriendActivity>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOFriendActivity>(
    const ::DTO::DTOFriendActivity&);
