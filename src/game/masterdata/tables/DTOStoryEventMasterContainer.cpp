#include "masterdata/tables/DTOStoryEventMasterContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOStoryEventMaster>;
template class Zelvin::DTO::BinaryParser<DTO::DTOStoryEventMaster>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOStoryEventMaster, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOStoryEventMaster>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOStoryEventMaster>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOStoryEventMaster>;
template ::DTO::DTOStoryEventMaster Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOStoryEventMaster>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOStoryEventMaster>(
    const ::DTO::DTOStoryEventMaster&);
