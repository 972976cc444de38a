/*
 * Declares an int32-keyed table of DTOTeam records whose template code is linked in from one
 * translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTeam.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOTeamContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTeam> {
public:
    // Construction goes through the base's default constructor; no records are passed in here.
    DTOTeamContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTeamContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTeam>;
// With extern, the including file does not generate the non-inline members, so the matching
// definitions must be linked into the program.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTeam>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTeam, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTeam>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTeam>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTeam>;
extern template ::DTO::DTOTeam Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTeam>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTeam>(
    const ::DTO::DTOTeam&);
