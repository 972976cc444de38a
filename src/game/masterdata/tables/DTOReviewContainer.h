#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOReview.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOReviewContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOReview> {
public:
    DTOReviewContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOReviewContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReview>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOReview>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReview, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOReview>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReview>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReview>;
extern template ::DTO::DTOReview Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReview>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReview>(
    const ::DTO::DTOReview&);
