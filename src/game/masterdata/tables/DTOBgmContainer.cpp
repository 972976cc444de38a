/*
 * Emits the compiled code for the DTOBgm table's templates, matching the extern declarations in
 * its header.
 */
#include "masterdata/tables/DTOBgmContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBgm>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBgm>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBgm, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBgm>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBgm>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBgm>;
// BytesToObject and ObjectToBytes are function templates, so the class instantiations above do not
// cover them.
template ::DTO::DTOBgm Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBgm>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBgm>(const ::DTO::DTOBgm&);
