#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOChara.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOChara> {
public:
    DTOCharaContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChara>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOChara>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChara, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOChara>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChara>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChara>;
extern template ::DTO::DTOChara Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChara>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChara>(
    const ::DTO::DTOChara&);
