#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGacha.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGacha> {
public:
    DTOGachaContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGacha>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGacha>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGacha, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGacha>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGacha>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGacha>;
extern template ::DTO::DTOGacha Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGacha>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGacha>(
    const ::DTO::DTOGacha&);
