#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOLevel.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOLevelContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOLevel> {
public:
    DTOLevelContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOLevelContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLevel>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOLevel>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLevel, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOLevel>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLevel>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLevel>;
extern template ::DTO::DTOLevel Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLevel>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLevel>(
    const ::DTO::DTOLevel&);
