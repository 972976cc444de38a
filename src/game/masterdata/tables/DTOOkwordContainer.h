#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOOkword.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOOkwordContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOOkword> {
public:
    DTOOkwordContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOOkwordContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOOkword>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOOkword>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOOkword, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOOkword>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOOkword>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOOkword>;
extern template ::DTO::DTOOkword Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOOkword>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOOkword>(
    const ::DTO::DTOOkword&);
