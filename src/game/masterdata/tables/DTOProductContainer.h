/*
 * Defines the std::int32_t-keyed container type for DTOProduct and suppresses implicit
 * instantiation of its template members in files that include it, which keeps repeated compile
 * work down.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOProduct.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A distinct class rather than an alias, so it can be forward declared and overloaded on by name.
class DTOProductContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOProduct> {
public:
    DTOProductContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOProductContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOProduct>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOProduct>;
// All four arguments must match the definition in the .cpp, since a different parser names a
// different specialization.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOProduct, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOProduct>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOProduct>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOProduct>;
extern template ::DTO::DTOProduct Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOProduct>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOProduct>(
    const ::DTO::DTOProduct&);
