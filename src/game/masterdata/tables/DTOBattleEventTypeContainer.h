/*
 * Names the container for DTOBattleEventType records and marks its template specializations as
 * instantiated elsewhere. Adding a template to the extern list means adding the matching
 * definition to the source file too.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Since the class is separate from its base specialization, a reference to it converts to the
// base, but a base object is not accepted where this type is required.
class DTOBattleEventTypeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventType> {
public:
    DTOBattleEventTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventType>;
extern template ::DTO::DTOBattleEventType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventType>(
    const ::DTO::DTOBattleEventType&);
