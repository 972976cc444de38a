#pragma once

#include <cstdint>

#include "masterdata/records/DTOComic.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOComicContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOComic> {
public:
    DTOComicContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOComicContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOComic>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOComic>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOComic, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOComic>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOComic>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOComic>;
