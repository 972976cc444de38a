/*
 * Declares the int32-keyed DTOCardRarity table and leaves its template code to be linked from the
 * .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardRarity.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds only a name and a default constructor, so table behaviour comes from the base.
class DTOCardRarityContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardRarity> {
public:
    DTOCardRarityContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardRarityContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardRarity>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardRarity, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardRarity>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardRarity>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardRarity>;
// Taking a span means the caller keeps ownership of the bytes, which must stay alive for the
// length of the call.
extern template ::DTO::DTOCardRarity Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardRarity>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardRarity>(
    const ::DTO::DTOCardRarity&);
