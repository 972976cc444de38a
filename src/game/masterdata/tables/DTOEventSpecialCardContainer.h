/*
 * Declares the int32-keyed DTOEventSpecialCard table and stops including files from instantiating
 * its templates again.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventSpecialCard.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Has no members of its own apart from the constructor; lookups and loading are whatever the base
// template provides.
class DTOEventSpecialCardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventSpecialCard> {
public:
    DTOEventSpecialCardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventSpecialCardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventSpecialCard>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialCard>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventSpecialCard, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventSpecialCard>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventSpecialCard>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventSpecialCard>;
// Declared apart from the classes because extern on a class template does not extend to a separate
// function template such as this one.
extern template ::DTO::DTOEventSpecialCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventSpecialCard>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventSpecialCard>(
    const ::DTO::DTOEventSpecialCard&);
