/*
 * Declares the int32-keyed DTOExchangeTicket table and points its template code to one source
 * file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOExchangeTicket.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Carries no state beyond the base, and its default constructor just runs the base's default
// constructor.
class DTOExchangeTicketContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOExchangeTicket> {
public:
    DTOExchangeTicketContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOExchangeTicketContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOExchangeTicket>;
// Compilers may still instantiate inline members for inlining, so a change to the templates
// requires including files to be rebuilt as well.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOExchangeTicket>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOExchangeTicket, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOExchangeTicket>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOExchangeTicket>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOExchangeTicket>;
extern template ::DTO::DTOExchangeTicket Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOExchangeTicket>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOExchangeTicket>(
    const ::DTO::DTOExchangeTicket&);
