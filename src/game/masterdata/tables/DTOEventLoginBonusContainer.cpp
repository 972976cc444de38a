/*
 * Builds the template code that the int32-keyed DTOEventLoginBonus table links against.
 */
#include "masterdata/tables/DTOEventLoginBonusContainer.h"

// The extern declarations in the header have to come before these definitions in the same
// translation unit, and the include above ensures that order.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventLoginBonus>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventLoginBonus>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventLoginBonus, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventLoginBonus>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventLoginBonus>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventLoginBonus>;
template ::DTO::DTOEventLoginBonus Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventLoginBonus>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventLoginBonus>(
    const ::DTO::DTOEventLoginBonus&);
