/*
 * Makes the int32-keyed DTOCardSell table available as a class and suppresses repeated
 * instantiation of the templates behind it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOCardSell.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Copying and moving follow whatever the base allows, since nothing is declared for them here.
class DTOCardSellContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOCardSell> {
public:
    DTOCardSellContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOCardSellContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardSell>;
// A file that names these specializations without including this header does not see the extern
// lines and may instantiate the templates itself.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOCardSell>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardSell, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOCardSell>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardSell>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardSell>;
extern template ::DTO::DTOCardSell Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardSell>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardSell>(
    const ::DTO::DTOCardSell&);
