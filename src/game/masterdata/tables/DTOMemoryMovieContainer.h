#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryMovie.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryMovieContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryMovie> {
public:
    DTOMemoryMovieContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryMovieContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovie>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovie, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovie>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovie>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovie>;
extern template ::DTO::DTOMemoryMovie Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovie>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovie>(
    const ::DTO::DTOMemoryMovie&);
