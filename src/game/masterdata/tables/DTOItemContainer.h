#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOItem.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOItemContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOItem> {
public:
    DTOItemContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOItemContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOItem>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOItem>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOItem, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOItem>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOItem>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOItem>;
extern template ::DTO::DTOItem Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOItem>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOItem>(
    const ::DTO::DTOItem&);
