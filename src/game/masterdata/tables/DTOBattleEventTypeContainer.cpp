/*
 * Acts as the one place where the templates for DTOBattleEventType are explicitly instantiated,
 * keeping the work out of other source files.
 */
#include "masterdata/tables/DTOBattleEventTypeContainer.h"

// A second explicit instantiation of the same specialization in another source file would break
// the one-definition rule, even if the linker stayed silent.
template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventType>;
template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventType, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOBattleEventType>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventType>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventType>;
template ::DTO::DTOBattleEventType Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventType>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventType>(
    const ::DTO::DTOBattleEventType&);
