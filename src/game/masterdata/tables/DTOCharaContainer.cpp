#include "masterdata/tables/DTOCharaContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOChara>;
template class Zelvin::DTO::BinaryParser<DTO::DTOChara>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOChara, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOChara>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOChara>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOChara>;
template ::DTO::DTOChara Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOChara>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOChara>(const ::DTO::DTOChara&);
