#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOReason.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOReasonContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOReason> {
public:
    DTOReasonContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOReasonContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReason>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOReason>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReason, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOReason>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReason>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReason>;
extern template ::DTO::DTOReason Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReason>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReason>(
    const ::DTO::DTOReason&);
