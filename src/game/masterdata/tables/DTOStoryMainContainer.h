/*
 * Defines the table type for DTOStoryMain records and keeps files that include it from generating
 * its template code again.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryMain.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The key and record types given to the base must agree with the extern lines below, or those
// lines describe a different table.
class DTOStoryMainContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryMain> {
public:
    DTOStoryMainContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryMainContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryMain>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryMain>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryMain, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryMain>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryMain>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryMain>;
// The span is a non-owning view, so the bytes behind it must stay alive for the length of the
// call.
extern template ::DTO::DTOStoryMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryMain>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryMain>(
    const ::DTO::DTOStoryMain&);
