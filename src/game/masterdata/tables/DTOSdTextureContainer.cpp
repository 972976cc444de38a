#include "masterdata/tables/DTOSdTextureContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdTexture>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSdTexture>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdTexture, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSdTexture>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdTexture>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdTexture>;
template ::DTO::DTOSdTexture Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdTexture>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdTexture>(
    const ::DTO::DTOSdTexture&);
