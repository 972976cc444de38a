#pragma once

#include <cstdint>

#include "masterdata/records/DTORanking.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTORankingContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTORanking> {
public:
    DTORankingContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTORankingContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTORanking>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTORanking>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTORanking, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTORanking>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTORanking>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTORanking>;
