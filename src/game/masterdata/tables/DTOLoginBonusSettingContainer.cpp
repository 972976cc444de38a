#include "masterdata/tables/DTOLoginBonusSettingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonusSetting>;
template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusSetting>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonusSetting, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOLoginBonusSetting>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonusSetting>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonusSetting>;
template ::DTO::DTOLoginBonusSetting Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonusSetting>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonusSetting>(
    const ::DTO::DTOLoginBonusSetting&);
