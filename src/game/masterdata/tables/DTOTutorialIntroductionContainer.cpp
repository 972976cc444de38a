/*
 * Emits the template code for the DTOTutorialIntroduction table, matching the header's extern
 * declarations one for one, so a change to either list has to be made in both.
 */
#include "masterdata/tables/DTOTutorialIntroductionContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialIntroduction>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialIntroduction>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialIntroduction, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTutorialIntroduction>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialIntroduction>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialIntroduction>;
template ::DTO::DTOTutorialIntroduction
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialIntroduction>(std::span<const std::uint8_t>);
// The :: in the parameter keeps DTO at global scope; without it, lookup would start within
// Zelvin::DTO and take DTO to be that namespace.
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialIntroduction>(
    const ::DTO::DTOTutorialIntroduction&);
