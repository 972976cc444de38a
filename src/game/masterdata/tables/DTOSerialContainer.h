#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOSerial.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOSerialContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOSerial> {
public:
    DTOSerialContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOSerialContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSerial>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOSerial>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSerial, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOSerial>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSerial>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSerial>;
extern template ::DTO::DTOSerial Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSerial>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSerial>(
    const ::DTO::DTOSerial&);
