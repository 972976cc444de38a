#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryCard.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOStoryCardContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryCard> {
public:
    DTOStoryCardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryCardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryCard>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryCard>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryCard, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryCard>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryCard>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryCard>;
extern template ::DTO::DTOStoryCard Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryCard>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryCard>(
    const ::DTO::DTOStoryCard&);
