/*
 * Declares the ranking table, which stores DTORanking records under 32-bit integer keys, and
 * defers its template code to one unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTORanking.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Relies on the base for all storage and access, so the table's rules on missing or duplicate keys
// are those of the base templates.
class DTORankingContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTORanking> {
public:
    DTORankingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTORankingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTORanking>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTORanking>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTORanking, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTORanking>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTORanking>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTORanking>;
extern template ::DTO::DTORanking Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTORanking>(
    std::span<const std::uint8_t>);
// Without the leading ::, DTO in the parameter list would be looked up from BinaryUtil outwards
// and find Zelvin::DTO first.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTORanking>(
    const ::DTO::DTORanking&);
