#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOSdTexture.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOSdTextureContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOSdTexture> {
public:
    DTOSdTextureContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOSdTextureContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOSdTexture>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOSdTexture>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOSdTexture, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOSdTexture>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOSdTexture>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOSdTexture>;
extern template ::DTO::DTOSdTexture Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOSdTexture>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOSdTexture>(
    const ::DTO::DTOSdTexture&);
