#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOChallengeSettingContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOChallengeSetting> {
public:
    DTOChallengeSettingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOChallengeSettingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeSetting>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeSetting>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeSetting, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOChallengeSetting>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeSetting>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeSetting>;
extern template ::DTO::DTOChallengeSetting Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeSetting>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeSetting>(
    const ::DTO::DTOChallengeSetting&);
