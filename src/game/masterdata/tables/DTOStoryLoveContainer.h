/*
 * Declares the table class for DTOStoryLove records and tells including files not to generate its
 * template code themselves.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryLove.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Adds no state or behaviour to the base; it gives the int32-keyed table a distinct type of its
// own, not an alias.
class DTOStoryLoveContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryLove> {
public:
    DTOStoryLoveContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryLoveContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryLove>;
// These lines stay outside namespace DTO because an explicit instantiation must appear in a
// namespace that encloses the template.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryLove>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryLove, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryLove>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryLove>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryLove>;
extern template ::DTO::DTOStoryLove Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryLove>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryLove>(
    const ::DTO::DTOStoryLove&);
