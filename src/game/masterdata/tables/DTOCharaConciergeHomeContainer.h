#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaConciergeHomeContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaConciergeHome> {
public:
    DTOCharaConciergeHomeContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaConciergeHomeContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeHome>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHome>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeHome, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeHome>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeHome>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeHome>;
extern template ::DTO::DTOCharaConciergeHome
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeHome>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeHome>(
    const ::DTO::DTOCharaConciergeHome&);
