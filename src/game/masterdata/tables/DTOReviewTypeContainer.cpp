#include "masterdata/tables/DTOReviewTypeContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOReviewType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOReviewType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOReviewType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOReviewType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOReviewType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOReviewType>;
template ::DTO::DTOReviewType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOReviewType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOReviewType>(
    const ::DTO::DTOReviewType&);
