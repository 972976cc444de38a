/*
 * Names the int32-keyed DTOCardLevel table and defers code generation for its templates to the
 * .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Holds no fields of its own, so the table's contents live entirely in the base.
class DTOCardLevelContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardLevel> {
public:
    DTOCardLevelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardLevelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardLevel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>;
// The byte type and parser are spelled out as template arguments and must match the .cpp, since
// different arguments would name a separate specialization.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardLevel, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardLevel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardLevel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardLevel>;
extern template ::DTO::DTOCardLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardLevel>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardLevel>(
    const ::DTO::DTOCardLevel&);
