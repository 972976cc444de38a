#include "masterdata/tables/DTOChallengeSettingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeSetting>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeSetting>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeSetting, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallengeSetting>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeSetting>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeSetting>;
template ::DTO::DTOChallengeSetting Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeSetting>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeSetting>(
    const ::DTO::DTOChallengeSetting&);
