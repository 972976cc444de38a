#pragma once

#include <cstdint>

#include "masterdata/records/DTOCurrency.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCurrencyContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCurrency> {
public:
    DTOCurrencyContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCurrencyContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCurrency>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCurrency>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCurrency, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCurrency>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCurrency>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCurrency>;
