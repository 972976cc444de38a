#include "masterdata/tables/DTOOkwordContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOOkword>;
template class Zelvin::DTO::BinaryParser<DTO::DTOOkword>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOOkword, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOOkword>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOOkword>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOOkword>;
template ::DTO::DTOOkword Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOOkword>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOOkword>(const ::DTO::DTOOkword&);
