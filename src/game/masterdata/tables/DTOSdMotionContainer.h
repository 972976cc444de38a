#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOSdMotion.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOSdMotionContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOSdMotion> {
public:
    DTOSdMotionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOSdMotionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdMotion>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOSdMotion>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdMotion, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOSdMotion>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdMotion>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdMotion>;
extern template ::DTO::DTOSdMotion Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdMotion>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdMotion>(
    const ::DTO::DTOSdMotion&);
