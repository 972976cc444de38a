#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOStoryKizuna.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOStoryKizunaContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOStoryKizuna> {
public:
    DTOStoryKizunaContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOStoryKizunaContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryKizuna>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOStoryKizuna>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryKizuna, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOStoryKizuna>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryKizuna>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryKizuna>;
extern template ::DTO::DTOStoryKizuna Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryKizuna>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryKizuna>(
    const ::DTO::DTOStoryKizuna&);
