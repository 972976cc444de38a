#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaCommon.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaCommonContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaCommon> {
public:
    DTOGachaCommonContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaCommonContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaCommon>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaCommon, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaCommon>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaCommon>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaCommon>;
extern template ::DTO::DTOGachaCommon Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaCommon>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaCommon>(
    const ::DTO::DTOGachaCommon&);
