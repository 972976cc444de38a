/*
 * Declares an integer-keyed container specialized for DTOBattleEventStagecutin, together with the
 * extern declarations that go with it. The record header is included here because the templates
 * are instantiated with the record type itself.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventStagecutin.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleEventStagecutinContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventStagecutin> {
public:
    DTOBattleEventStagecutinContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventStagecutinContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventStagecutin>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStagecutin>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventStagecutin,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventStagecutin>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventStagecutin>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventStagecutin>;
// Input arrives as a non-owning, read-only view and the record is returned by value. The caller's
// buffer therefore has to stay alive at least until the call returns.
extern template ::DTO::DTOBattleEventStagecutin
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventStagecutin>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventStagecutin>(
    const ::DTO::DTOBattleEventStagecutin&);
