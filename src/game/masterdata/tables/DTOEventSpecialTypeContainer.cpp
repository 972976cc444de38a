/*
 * Provides the compiled template code for the int32-keyed DTOEventSpecialType table.
 */
#include "masterdata/tables/DTOEventSpecialTypeContainer.h"

// These definitions must follow the extern declarations, so the header has to be included above
// them; a second copy in another source file would break the one-definition rule.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventSpecialType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventSpecialType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventSpecialType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventSpecialType>;
template ::DTO::DTOEventSpecialType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventSpecialType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventSpecialType>(
    const ::DTO::DTOEventSpecialType&);
