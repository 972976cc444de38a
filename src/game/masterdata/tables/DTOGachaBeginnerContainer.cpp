#include "masterdata/tables/DTOGachaBeginnerContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaBeginner>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaBeginner>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaBeginner, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaBeginner>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaBeginner>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaBeginner>;
template ::DTO::DTOGachaBeginner Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaBeginner>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaBeginner>(
    const ::DTO::DTOGachaBeginner&);
