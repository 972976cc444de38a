/*
 * Defines the table of DTOTutorialCard rows keyed by std::int32_t, and declares the instantiations
 * that its users share.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTutorialCard.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Both forms of Initialize come from the base; the one with a table key differs only in passing
// that key on, to name the table in read warnings.
class DTOTutorialCardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTutorialCard> {
public:
    DTOTutorialCardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTutorialCardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialCard>;
// The record header has to be included above, since parsing and storing rows by value takes the
// complete DTOTutorialCard type.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialCard>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialCard, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTutorialCard>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialCard>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialCard>;
extern template ::DTO::DTOTutorialCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialCard>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialCard>(
    const ::DTO::DTOTutorialCard&);
