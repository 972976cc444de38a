/*
 * Defines the DTOCharaLove table as a plain MasterDataContainer with std::int32_t keys, and holds
 * back implicit instantiation of the templates it relies on.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCharaLove.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOCharaLoveContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCharaLove> {
public:
    DTOCharaLoveContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCharaLoveContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaLove>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCharaLove>;
// Changing the key type means changing it in the base class above, in these declarations and in
// the .cpp together; otherwise the extern lines cover a specialization that the table does not
// use.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaLove, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCharaLove>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaLove>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaLove>;
extern template ::DTO::DTOCharaLove Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaLove>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaLove>(
    const ::DTO::DTOCharaLove&);
