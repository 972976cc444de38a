#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOChallenge.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOChallengeContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOChallenge> {
public:
    DTOChallengeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOChallengeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallenge>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOChallenge>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallenge, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOChallenge>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallenge>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallenge>;
extern template ::DTO::DTOChallenge Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallenge>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallenge>(
    const ::DTO::DTOChallenge&);
