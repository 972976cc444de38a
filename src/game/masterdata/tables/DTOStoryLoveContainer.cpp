/*
 * Compiles the template code behind the int32-keyed DTOStoryLove table once, so that files
 * including the header can link to it.
 */
#include "masterdata/tables/DTOStoryLoveContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryLove>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryLove>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryLove, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryLove>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryLove>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryLove>;
// The class instantiations above do not cover these function templates, so each direction of the
// conversion is named separately.
template ::DTO::DTOStoryLove Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryLove>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryLove>(
    const ::DTO::DTOStoryLove&);
