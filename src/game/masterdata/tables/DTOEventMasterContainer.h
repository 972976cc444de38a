/*
 * Declares the int32-keyed DTOEventMaster table and defers its template code to one source file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Inherits everything but its constructor, so it holds no data beyond that of the base.
class DTOEventMasterContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventMaster> {
public:
    DTOEventMasterContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventMasterContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventMaster>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventMaster, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventMaster>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventMaster>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventMaster>;
extern template ::DTO::DTOEventMaster Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventMaster>(
    std::span<const std::uint8_t>);
// The parameter type starts with :: because lookup at this point begins in Zelvin::DTO::BinaryUtil
// and would stop at Zelvin::DTO before reaching the global DTO.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventMaster>(
    const ::DTO::DTOEventMaster&);
