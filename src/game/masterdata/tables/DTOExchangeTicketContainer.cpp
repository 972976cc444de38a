/*
 * Emits the one shared copy of the binary table code for int32-keyed DTOExchangeTicket records.
 */
#include "masterdata/tables/DTOExchangeTicketContainer.h"

// A new template added to the header's extern list needs a matching line here, or its users may
// fail to link.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOExchangeTicket>;
template class Zelvin::DTO::BinaryParser<DTO::DTOExchangeTicket>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOExchangeTicket, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOExchangeTicket>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOExchangeTicket>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOExchangeTicket>;
template ::DTO::DTOExchangeTicket Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOExchangeTicket>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOExchangeTicket>(
    const ::DTO::DTOExchangeTicket&);
