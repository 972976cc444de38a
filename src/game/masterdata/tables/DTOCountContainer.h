/*
 * Defines the DTOCount table as a MasterDataContainer keyed by std::int32_t with only inherited
 * behaviour, and leaves its template code to the matching .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCount.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCountContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCount> {
public:
    DTOCountContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCountContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCount>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCount>;
// The index, parser and container layers are separate templates, so each needs its own extern
// line; one left out would be instantiated implicitly wherever it is used.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCount, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCount>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCount>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCount>;
extern template ::DTO::DTOCount Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCount>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCount>(
    const ::DTO::DTOCount&);
