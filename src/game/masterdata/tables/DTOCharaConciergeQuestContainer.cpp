#include "masterdata/tables/DTOCharaConciergeQuestContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCharaConciergeQuest>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCharaConciergeQuest, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCharaConciergeQuest>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCharaConciergeQuest>;
template ::DTO::DTOCharaConciergeQuest Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCharaConciergeQuest>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCharaConciergeQuest>(
    const ::DTO::DTOCharaConciergeQuest&);
