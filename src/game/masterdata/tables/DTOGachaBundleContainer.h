#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaBundle.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaBundleContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaBundle> {
public:
    DTOGachaBundleContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaBundleContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaBundle>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaBundle>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaBundle, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaBundle>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaBundle>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaBundle>;
extern template ::DTO::DTOGachaBundle Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaBundle>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaBundle>(
    const ::DTO::DTOGachaBundle&);
