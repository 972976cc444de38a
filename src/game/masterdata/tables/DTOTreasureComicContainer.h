/*
 * Names the table class for DTOTreasureComic records and stops its templates from being compiled
 * again in files that include it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureComic.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Holds no members beyond the base's; the base arguments fix std::int32_t as the key and
// DTOTreasureComic as the record.
class DTOTreasureComicContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureComic> {
public:
    DTOTreasureComicContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureComicContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureComic>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureComic>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureComic, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureComic>>;
// Listed apart from DTOContainer because an extern declaration for one class does not extend to
// the members of its bases.
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureComic>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureComic>;
extern template ::DTO::DTOTreasureComic Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureComic>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureComic>(
    const ::DTO::DTOTreasureComic&);
