/*
 * Emits code for the DTOCardPotentialCostNormal table templates, so the header's extern
 * declarations resolve at link time.
 */
#include "masterdata/tables/DTOCardPotentialCostNormalContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostNormal>;
// A member that cannot compile for this record shows up as an error here, even if no caller uses
// that member.
template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostNormal>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostNormal, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostNormal>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostNormal>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostNormal>;
template ::DTO::DTOCardPotentialCostNormal
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostNormal>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostNormal>(
    const ::DTO::DTOCardPotentialCostNormal&);
