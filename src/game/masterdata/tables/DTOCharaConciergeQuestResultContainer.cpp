#include "masterdata/tables/DTOCharaConciergeQuestResultContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeQuestResult>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuestResult>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeQuestResult, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuestResult>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeQuestResult>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeQuestResult>;
template ::DTO::DTOCharaConciergeQuestResult Zelvin::DTO::BinaryUtil::BytesToObject<
    ::DTO::DTOCharaConciergeQuestResult>(std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeQuestResult>(
    const ::DTO::DTOCharaConciergeQuestResult&);
