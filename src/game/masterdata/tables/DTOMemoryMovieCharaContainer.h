#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryMovieChara.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryMovieCharaContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryMovieChara> {
public:
    DTOMemoryMovieCharaContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryMovieCharaContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovieChara>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieChara>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovieChara, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieChara>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovieChara>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovieChara>;
extern template ::DTO::DTOMemoryMovieChara Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovieChara>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovieChara>(
    const ::DTO::DTOMemoryMovieChara&);
