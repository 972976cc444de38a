/*
 * Compiles the templates behind the DTOQuest container once, on behalf of the files that include
 * its header.
 */
#include "masterdata/tables/DTOQuestContainer.h"

// Explicit class instantiation compiles the class's own member functions even if nothing calls
// them, so DTOQuest must support them all.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuest>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuest>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuest, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuest>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuest>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuest>;
template ::DTO::DTOQuest Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuest>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuest>(const ::DTO::DTOQuest&);
