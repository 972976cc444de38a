/*
 * Defines the DTOCharaLevel table, keyed by std::int32_t, whose whole behaviour comes from
 * MasterDataContainer. The extern declarations after the class leave the template code to the
 * matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaLevelContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaLevel> {
public:
    DTOCharaLevelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaLevelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaLevel>;
// With extern template, a non-inline member used here is left for the linker to find, so dropping
// the matching line from the .cpp can end in an unresolved symbol.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaLevel>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaLevel, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaLevel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaLevel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaLevel>;
extern template ::DTO::DTOCharaLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaLevel>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaLevel>(
    const ::DTO::DTOCharaLevel&);
