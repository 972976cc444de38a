#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTONgword.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTONgwordContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTONgword> {
public:
    DTONgwordContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTONgwordContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTONgword>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTONgword>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTONgword, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTONgword>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTONgword>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTONgword>;
extern template ::DTO::DTONgword Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTONgword>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTONgword>(
    const ::DTO::DTONgword&);
