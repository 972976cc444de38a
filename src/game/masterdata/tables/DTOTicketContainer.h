/*
 * Gives DTOTicket records their int32-keyed table class and defers its template code to a single
 * .cpp.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTicket.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// The whole behaviour comes from the base, so a change there reaches this table without an edit
// here.
class DTOTicketContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTicket> {
public:
    DTOTicketContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTicketContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTicket>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTicket>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTicket, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTicket>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTicket>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTicket>;
extern template ::DTO::DTOTicket Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTicket>(
    std::span<const std::uint8_t>);
// Inside Zelvin::DTO::BinaryUtil a plain DTO would find Zelvin::DTO, so the parameter type needs
// its leading :: to reach the global namespace.
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTicket>(
    const ::DTO::DTOTicket&);
