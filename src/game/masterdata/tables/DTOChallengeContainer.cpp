#include "masterdata/tables/DTOChallengeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallenge>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChallenge>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallenge, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChallenge>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallenge>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallenge>;
template ::DTO::DTOChallenge Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallenge>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallenge>(
    const ::DTO::DTOChallenge&);
