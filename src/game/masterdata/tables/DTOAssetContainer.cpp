/*
 * Compiles the asset table's template code once, for the other units that include the header.
 */
#include "masterdata/tables/DTOAssetContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOAsset>;
template class Zelvin::DTO::BinaryParser<DTO::DTOAsset>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOAsset, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOAsset>>;
// Instantiating a class does not cover members inherited from its base, so the DTOContainer base
// needs its own line above.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOAsset>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOAsset>;
template ::DTO::DTOAsset Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOAsset>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOAsset>(const ::DTO::DTOAsset&);
