/*
 * Compiles the container, parser and conversion templates for DTOTips records, as promised by the
 * extern lines in the header.
 */
#include "masterdata/tables/DTOTipsContainer.h"

// A second definition of the same instantiation elsewhere in the program would break the rule that
// there is at most one.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTips>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTips>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTips, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTips>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTips>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTips>;
template ::DTO::DTOTips Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTips>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTips>(const ::DTO::DTOTips&);
