/*
 * Declares the int32-keyed DTOExchangeDetail table and spares including files the cost of
 * compiling its templates.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOExchangeDetail.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Changing the key type means changing it in the extern list and in the source file as well, since
// each names the full specialization.
class DTOExchangeDetailContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOExchangeDetail> {
public:
    DTOExchangeDetailContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOExchangeDetailContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOExchangeDetail>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOExchangeDetail, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOExchangeDetail>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOExchangeDetail>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOExchangeDetail>;
extern template ::DTO::DTOExchangeDetail Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOExchangeDetail>(
    std::span<const std::uint8_t>);
// Without the leading ::, DTO would resolve to Zelvin::DTO here, because the parameter list is
// looked up in the scope of BinaryUtil.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOExchangeDetail>(
    const ::DTO::DTOExchangeDetail&);
