/*
 * Declares the int32-keyed DTOEventBirthdayLoginBonusSetting table and marks the templates beneath
 * it as instantiated elsewhere.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A thin named class over the shared container; a change in how records are stored or parsed
// belongs in the templates, where it affects the other tables too.
class DTOEventBirthdayLoginBonusSettingContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOEventBirthdayLoginBonusSetting> {
public:
    DTOEventBirthdayLoginBonusSettingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOEventBirthdayLoginBonusSettingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting>;
// If the matching definition is dropped from the source file, this still compiles, but uses of the
// parser that were not inlined fail at link time.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOEventBirthdayLoginBonusSetting>;
extern template class Zelvin::DTO::DTOContainer<
    std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting, Zelvin::DTO::Bytes,
    Zelvin::DTO::BinaryParser<DTO::DTOEventBirthdayLoginBonusSetting>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOEventBirthdayLoginBonusSetting>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t,
                                                              DTO::DTOEventBirthdayLoginBonusSetting>;
extern template ::DTO::DTOEventBirthdayLoginBonusSetting Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOEventBirthdayLoginBonusSetting>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<
    ::DTO::DTOEventBirthdayLoginBonusSetting>(const ::DTO::DTOEventBirthdayLoginBonusSetting&);
