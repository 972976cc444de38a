#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOLoginBonus.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOLoginBonusContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOLoginBonus> {
public:
    DTOLoginBonusContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOLoginBonusContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOLoginBonus>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOLoginBonus>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOLoginBonus, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOLoginBonus>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOLoginBonus>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOLoginBonus>;
extern template ::DTO::DTOLoginBonus Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOLoginBonus>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOLoginBonus>(
    const ::DTO::DTOLoginBonus&);
