#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOChallengeContentContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOChallengeContent> {
public:
    DTOChallengeContentContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOChallengeContentContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChallengeContent>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChallengeContent, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOChallengeContent>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChallengeContent>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChallengeContent>;
extern template ::DTO::DTOChallengeContent Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChallengeContent>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChallengeContent>(
    const ::DTO::DTOChallengeContent&);
