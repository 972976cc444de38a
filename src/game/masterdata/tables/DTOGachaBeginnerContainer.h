#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOGachaBeginner.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOGachaBeginnerContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOGachaBeginner> {
public:
    DTOGachaBeginnerContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOGachaBeginnerContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaBeginner>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOGachaBeginner>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaBeginner, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOGachaBeginner>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaBeginner>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaBeginner>;
extern template ::DTO::DTOGachaBeginner Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaBeginner>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaBeginner>(
    const ::DTO::DTOGachaBeginner&);
