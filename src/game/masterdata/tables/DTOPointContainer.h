#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOPoint.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOPointContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOPoint> {
public:
    DTOPointContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOPointContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOPoint>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOPoint>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOPoint, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOPoint>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOPoint>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOPoint>;
extern template ::DTO::DTOPoint Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOPoint>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOPoint>(
    const ::DTO::DTOPoint&);
