#include "masterdata/tables/DTOSettingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::uint32_t, DTO::DTOSetting>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSetting>;
template class Zelvin::DTO::DTOContainer<std::uint32_t, DTO::DTOSetting, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSetting>>;
template class Zelvin::DTO::BinaryContainer<std::uint32_t, DTO::DTOSetting>;
template class Zelvin::MasterData::MasterDataContainer<std::uint32_t, DTO::DTOSetting>;
template ::DTO::DTOSetting Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSetting>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSetting>(
    const ::DTO::DTOSetting&);
