#include "masterdata/tables/DTOGachaStepContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOGachaStep>;
template class Zelvin::DTO::BinaryParser<DTO::DTOGachaStep>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOGachaStep, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOGachaStep>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOGachaStep>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOGachaStep>;
template ::DTO::DTOGachaStep Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOGachaStep>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOGachaStep>(
    const ::DTO::DTOGachaStep&);
