/*
 * Defines the table of DTOTutorialNominate rows keyed by std::int32_t, leaving the compiled
 * template code to one .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTutorialNominate.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOTutorialNominateContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTutorialNominate> {
public:
    // Public because the base hides its constructor from everyone but derived classes; a new table
    // has no rows until Initialize is given the bytes of its file.
    DTOTutorialNominateContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTutorialNominateContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialNominate>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialNominate, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialNominate>;
// Extern stops implicit instantiation, though the compiler may still expand members defined in the
// class body inline.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialNominate>;
extern template ::DTO::DTOTutorialNominate Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialNominate>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialNominate>(
    const ::DTO::DTOTutorialNominate&);
