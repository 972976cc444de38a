#include "masterdata/tables/DTOCharaImageContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaImage>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaImage, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaImage>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaImage>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaImage>;
