/*
 * Defines the DTOComic table, an int32-keyed MasterDataContainer without behaviour of its own, and
 * points its template code at the matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOComic.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOComicContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOComic> {
public:
    DTOComicContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOComicContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOComic>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOComic>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOComic, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOComic>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOComic>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOComic>;
// The two conversions need their own declarations because extern on the class templates does not
// reach function templates; their signatures must agree with the definitions in the .cpp.
extern template ::DTO::DTOComic Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOComic>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOComic>(
    const ::DTO::DTOComic&);
