/*
 * Emits the compiled code for the DTOCharaImage table's templates, matching the extern template
 * declarations in its header, so other translation units can link to these definitions.
 */
#include "masterdata/tables/DTOCharaImageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaImage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaImage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>>;
// Instantiating a class does not instantiate the members of its base classes, so each layer needs
// its own line.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaImage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaImage>;
template ::DTO::DTOCharaImage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaImage>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaImage>(
    const ::DTO::DTOCharaImage&);
