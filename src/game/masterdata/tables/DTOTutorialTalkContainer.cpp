/*
 * Emits the template code for the DTOTutorialTalk table, so that the files using it compile
 * against declarations alone and link to this copy.
 */
#include "masterdata/tables/DTOTutorialTalkContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialTalk>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialTalk>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialTalk, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTutorialTalk>>;
// BinaryContainer is a base of MasterDataContainer, yet the next line wouldn't emit its members,
// so it is listed separately.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialTalk>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialTalk>;
template ::DTO::DTOTutorialTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialTalk>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialTalk>(
    const ::DTO::DTOTutorialTalk&);
