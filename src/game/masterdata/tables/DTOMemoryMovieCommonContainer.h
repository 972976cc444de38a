#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOMemoryMovieCommon.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOMemoryMovieCommonContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOMemoryMovieCommon> {
public:
    DTOMemoryMovieCommonContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOMemoryMovieCommonContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOMemoryMovieCommon>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieCommon>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOMemoryMovieCommon, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOMemoryMovieCommon>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOMemoryMovieCommon>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOMemoryMovieCommon>;
extern template ::DTO::DTOMemoryMovieCommon
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOMemoryMovieCommon>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOMemoryMovieCommon>(
    const ::DTO::DTOMemoryMovieCommon&);
