#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOReviewType.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOReviewTypeContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOReviewType> {
public:
    DTOReviewTypeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOReviewTypeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReviewType>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOReviewType>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReviewType, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOReviewType>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReviewType>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReviewType>;
extern template ::DTO::DTOReviewType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReviewType>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReviewType>(
    const ::DTO::DTOReviewType&);
