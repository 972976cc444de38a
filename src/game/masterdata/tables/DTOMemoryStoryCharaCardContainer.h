#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryCharaCard.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryCharaCardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryCharaCard> {
public:
    DTOMemoryStoryCharaCardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryCharaCardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaCard>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaCard>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaCard>;
extern template ::DTO::DTOMemoryStoryCharaCard
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaCard>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaCard>(
    const ::DTO::DTOMemoryStoryCharaCard&);
