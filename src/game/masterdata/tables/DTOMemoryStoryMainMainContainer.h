#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryStoryMainMain.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryStoryMainMainContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryStoryMainMain> {
public:
    DTOMemoryStoryMainMainContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryStoryMainMainContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryStoryMainMain>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainMain>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryStoryMainMain, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryStoryMainMain>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryStoryMainMain>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryStoryMainMain>;
extern template ::DTO::DTOMemoryStoryMainMain
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryStoryMainMain>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryStoryMainMain>(
    const ::DTO::DTOMemoryStoryMainMain&);
