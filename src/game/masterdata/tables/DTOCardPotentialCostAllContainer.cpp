/*
 * Compiles the table templates and the two byte conversion functions for DTOCardPotentialCostAll.
 */
#include "masterdata/tables/DTOCardPotentialCostAllContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCardPotentialCostAll>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostAll>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCardPotentialCostAll, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCardPotentialCostAll>>;
// If this line went away while the header kept its extern partner, a file calling a member that is
// not inlined would fail to link.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCardPotentialCostAll>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCardPotentialCostAll>;
template ::DTO::DTOCardPotentialCostAll
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCardPotentialCostAll>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCardPotentialCostAll>(
    const ::DTO::DTOCardPotentialCostAll&);
