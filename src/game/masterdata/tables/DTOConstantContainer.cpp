/*
 * Generates the template code for the DTOConstant table, pairing each extern declaration in its
 * header with a definition that other translation units can link against.
 */
#include "masterdata/tables/DTOConstantContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOConstant>;
template class Zelvin::DTO::BinaryParser<DTO::DTOConstant>;
// The last two arguments are the input type and the parser that Initialize creates for each call.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOConstant, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOConstant>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOConstant>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOConstant>;
template ::DTO::DTOConstant Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOConstant>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOConstant>(
    const ::DTO::DTOConstant&);
