/*
 * Declares the int32-keyed DTOTreasureFrame table and points its template code at a single set of
 * definitions.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTreasureFrame.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Deriving requires the complete base class, so the base header is included instead of being
// forward-declared.
class DTOTreasureFrameContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTreasureFrame> {
public:
    DTOTreasureFrameContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTreasureFrameContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTreasureFrame>;
// When a template is added here, its definition belongs in the .cpp as well; an extern line
// without one can end in an unresolved symbol at link time.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTreasureFrame>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTreasureFrame, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTreasureFrame>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTreasureFrame>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTreasureFrame>;
extern template ::DTO::DTOTreasureFrame Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTreasureFrame>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTreasureFrame>(
    const ::DTO::DTOTreasureFrame&);
