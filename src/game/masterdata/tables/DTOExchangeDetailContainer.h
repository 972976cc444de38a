#pragma once

#include <cstdint>

#include "masterdata/records/DTOExchangeDetail.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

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
