/*
 * Carries the one set of explicit template instantiations for the DTOQuestEntrymessage container,
 * answering the extern declarations in its header.
 */
#include "masterdata/tables/DTOQuestEntrymessageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEntrymessage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEntrymessage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEntrymessage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOQuestEntrymessage>>;
// This keeps to the same key and record pair as the dictionary and container entries around it,
// which the header's list mirrors.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEntrymessage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEntrymessage>;
template ::DTO::DTOQuestEntrymessage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEntrymessage>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEntrymessage>(
    const ::DTO::DTOQuestEntrymessage&);
