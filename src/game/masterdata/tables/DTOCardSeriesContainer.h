/*
 * Defines the int32-keyed table for DTOCardSeries and directs including files to its precompiled
 * template code.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardSeries.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A function overloaded on table types can tell this class from the other containers, because its
// record type gives it a separate base.
class DTOCardSeriesContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardSeries> {
public:
    DTOCardSeriesContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardSeriesContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSeries>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardSeries>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSeries, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardSeries>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSeries>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSeries>;
extern template ::DTO::DTOCardSeries Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSeries>(
    std::span<const std::uint8_t>);
// Takes the record by const reference and returns the bytes by value, so the call needs no output
// buffer from the caller.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSeries>(
    const ::DTO::DTOCardSeries&);
