#include "masterdata/tables/DTOChallengeContentContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeContent>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeContent, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeContent>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeContent>;
template ::DTO::DTOChallengeContent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeContent>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeContent>(
    const ::DTO::DTOChallengeContent&);
