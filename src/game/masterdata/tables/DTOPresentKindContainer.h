/*
 * Gives DTOPresentKind records a container type keyed by std::int32_t, and tells including files
 * not to generate its template member code themselves. The matching .cpp supplies that code at
 * link time.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOPresentKind.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no state or behaviour of its own, so whatever this container does comes from
// MasterDataContainer.
class DTOPresentKindContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOPresentKind> {
public:
    DTOPresentKindContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOPresentKindContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOPresentKind>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOPresentKind>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOPresentKind, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOPresentKind>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOPresentKind>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOPresentKind>;
// Function templates need entries of their own, because the class entries above do not cover them.
extern template ::DTO::DTOPresentKind Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOPresentKind>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOPresentKind>(
    const ::DTO::DTOPresentKind&);
