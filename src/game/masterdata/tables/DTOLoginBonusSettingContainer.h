#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOLoginBonusSetting.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOLoginBonusSettingContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOLoginBonusSetting> {
public:
    DTOLoginBonusSettingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOLoginBonusSettingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonusSetting>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusSetting>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonusSetting, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusSetting>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonusSetting>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonusSetting>;
extern template ::DTO::DTOLoginBonusSetting
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonusSetting>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonusSetting>(
    const ::DTO::DTOLoginBonusSetting&);
