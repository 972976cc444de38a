/*
 * Declares the int32-keyed table of DTOCurrency records and keeps its template code out of the
 * files that include it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCurrency.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no members beyond a default constructor, so its behaviour comes from the base template.
class DTOCurrencyContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCurrency> {
public:
    DTOCurrencyContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCurrencyContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCurrency>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCurrency>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCurrency, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCurrency>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCurrency>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCurrency>;
extern template ::DTO::DTOCurrency Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCurrency>(
    std::span<const std::uint8_t>);
// The leading :: matters: names after the function name are looked up from inside
// Zelvin::DTO::BinaryUtil, where a plain DTO would find Zelvin::DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCurrency>(
    const ::DTO::DTOCurrency&);
