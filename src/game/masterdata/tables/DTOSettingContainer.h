#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOSetting.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Keyed by the unsigned type of its id column, so that a non-empty table loads.
class DTOSettingContainer : public Zelvin::MasterData::MasterDataContainer<std::uint32_t, DTOSetting> {
public:
    DTOSettingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOSettingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::uint32_t, DTO::DTOSetting>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOSetting>;
extern template class Zelvin::DTO::DTOContainer<std::uint32_t, DTO::DTOSetting, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOSetting>>;
extern template class Zelvin::DTO::BinaryContainer<std::uint32_t, DTO::DTOSetting>;
extern template class Zelvin::MasterData::MasterDataContainer<std::uint32_t, DTO::DTOSetting>;
extern template ::DTO::DTOSetting Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSetting>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSetting>(
    const ::DTO::DTOSetting&);
