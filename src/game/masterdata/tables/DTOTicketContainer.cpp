/*
 * Supplies the definitions that the extern template lines for the DTOTicket table refer to.
 */
#include "masterdata/tables/DTOTicketContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTicket>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTicket>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTicket, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTicket>>;
// Instantiating a derived class does not explicitly instantiate its bases, so the container layers
// are listed one by one.
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTicket>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTicket>;
template ::DTO::DTOTicket Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTicket>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTicket>(const ::DTO::DTOTicket&);
