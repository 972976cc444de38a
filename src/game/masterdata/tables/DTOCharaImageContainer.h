/*
 * Defines the int32-keyed DTOCharaImage table as a MasterDataContainer with nothing added or
 * overridden, and declares its templates extern so that including this header does not make every
 * user compile them again.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaImage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaImageContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaImage> {
public:
    DTOCharaImageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaImageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaImage>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>;
// These arguments must match the definition in the .cpp exactly; another key, input or parser type
// names a different specialization.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaImage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaImage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaImage>;
extern template ::DTO::DTOCharaImage Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaImage>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaImage>(
    const ::DTO::DTOCharaImage&);
