#include "masterdata/tables/DTOReviewContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReview>;
template class Zelvin::DTO::BinaryParser<DTO::DTOReview>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReview, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOReview>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReview>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReview>;
template ::DTO::DTOReview Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReview>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReview>(const ::DTO::DTOReview&);
