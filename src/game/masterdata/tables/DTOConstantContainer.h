/*
 * Defines the DTOConstant table as an int32-keyed MasterDataContainer with no additions, and
 * declares the supporting templates extern to keep their code out of including translation units.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOConstant.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOConstantContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOConstant> {
public:
    DTOConstantContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOConstantContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOConstant>;
// These lines stand outside namespace DTO because an explicit instantiation must appear in a
// namespace that encloses its template, and these templates belong to Zelvin.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOConstant>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOConstant, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOConstant>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOConstant>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOConstant>;
extern template ::DTO::DTOConstant Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOConstant>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOConstant>(
    const ::DTO::DTOConstant&);
