/*
 * Instantiates the templates of the DTOCount table, giving the extern declarations in its header
 * the definitions they need at link time.
 */
#include "masterdata/tables/DTOCountContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCount>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCount>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCount, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCount>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCount>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCount>;
// The result and parameter types are spelled out because they must match the conversion template's
// own signature.
template ::DTO::DTOCount Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCount>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCount>(const ::DTO::DTOCount&);
