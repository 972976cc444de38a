/*
 * Holds the single explicit instantiation of the templates behind the ranking table, as declared
 * extern in its header.
 */
#include "masterdata/tables/DTORankingContainer.h"

// Each layer is listed because instantiating the outer container would not explicitly instantiate
// the dictionary or parser.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTORanking>;
template class Zelvin::DTO::BinaryParser<DTO::DTORanking>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTORanking, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTORanking>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTORanking>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTORanking>;
template ::DTO::DTORanking Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTORanking>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTORanking>(
    const ::DTO::DTORanking&);
