/*
 * Compiles the templates behind the DTOCharaLove table here, so that users of its header refer to
 * this object code rather than generating it themselves.
 */
#include "masterdata/tables/DTOCharaLoveContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaLove>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaLove>;
// An explicit instantiation compiles every non-template member, used or not, so a record that does
// not fit the container fails to build here.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaLove, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaLove>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaLove>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaLove>;
template ::DTO::DTOCharaLove Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaLove>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaLove>(
    const ::DTO::DTOCharaLove&);
