/*
 * Declares the DTOEventItem table, keyed by int32, and suppresses repeated instantiation of its
 * templates.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventItem.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// This class is not a template, so the extern list below does not cover it, and its defaulted
// constructor is still generated wherever it is used.
class DTOEventItemContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventItem> {
public:
    DTOEventItemContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventItemContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventItem>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventItem>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventItem, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOEventItem>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventItem>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventItem>;
// The span does not own its bytes, so the caller must keep the buffer alive during the call.
extern template ::DTO::DTOEventItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOEventItem>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventItem>(
    const ::DTO::DTOEventItem&);
