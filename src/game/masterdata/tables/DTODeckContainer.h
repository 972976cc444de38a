/*
 * Gives the int32-keyed DTODeck table a class of its own and declares its template instantiations
 * as external.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTODeck.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The base is instantiated as a class here, which needs DTODeck and the container template from
// the includes above.
class DTODeckContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTODeck> {
public:
    DTODeckContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTODeckContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTODeck>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTODeck>;
// The arguments must match the instantiation in the source file exactly; another parser or raw
// type would name a different specialization.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTODeck, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTODeck>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTODeck>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTODeck>;
extern template ::DTO::DTODeck Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTODeck>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTODeck>(
    const ::DTO::DTODeck&);
