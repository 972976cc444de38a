/*
 * Declares the int32-keyed DTOEventType table and the external instantiations it depends on.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Behaviour comes from the shared base, so a rule specific to this table would have to be added
// here and not in the template.
class DTOEventTypeContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventType> {
public:
    DTOEventTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventType>;
// The implicit instantiation of the base above completes the class but not its member bodies, so
// declaring it extern afterwards still works.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventType>;
extern template ::DTO::DTOEventType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventType>(
    const ::DTO::DTOEventType&);
