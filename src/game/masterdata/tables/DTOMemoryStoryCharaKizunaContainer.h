#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryCharaKizuna.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryCharaKizunaContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryCharaKizuna> {
public:
    DTOMemoryStoryCharaKizunaContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryCharaKizunaContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryCharaKizuna>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryCharaKizuna>;
extern template ::DTO::DTOMemoryStoryCharaKizuna
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryCharaKizuna>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryCharaKizuna>(
    const ::DTO::DTOMemoryStoryCharaKizuna&);
