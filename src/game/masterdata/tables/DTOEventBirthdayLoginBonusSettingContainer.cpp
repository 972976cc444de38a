/*
 * Emits the compiled code of the binary container templates for DTOEventBirthdayLoginBonusSetting
 * records keyed by int32.
 */
#include "masterdata/tables/DTOEventBirthdayLoginBonusSettingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting>;
// Instantiating a class template compiles its ordinary members even when nothing calls them, so a
// record type that lacks something the parser needs fails to build here.
template class Zelvin::DTO::BinaryParser<DTO::DTOEventBirthdayLoginBonusSetting>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting,
                                         Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOEventBirthdayLoginBonusSetting>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting>;
template ::DTO::DTOEventBirthdayLoginBonusSetting Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOEventBirthdayLoginBonusSetting>(std::span<const std::uint8_t>);
// Covers the opposite direction to BytesToObject; each function template needs its own
// instantiation.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOEventBirthdayLoginBonusSetting>(
    const ::DTO::DTOEventBirthdayLoginBonusSetting&);
