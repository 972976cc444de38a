/*
 * Builds the DTOCardSeries specializations that the matching header declares extern.
 */
#include "masterdata/tables/DTOCardSeriesContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSeries>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardSeries>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSeries, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardSeries>>;
// Member templates, if a class has them, are not emitted by a class instantiation and would need
// lines of their own.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSeries>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSeries>;
template ::DTO::DTOCardSeries Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSeries>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSeries>(
    const ::DTO::DTOCardSeries&);
