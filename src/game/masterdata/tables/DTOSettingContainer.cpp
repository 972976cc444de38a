#include "masterdata/tables/DTOSettingContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::uint32_t, DTO::DTOSetting>;
template class Zelvin::DTO::BinaryParser<DTO::DTOSetting>;
template class Zelvin::DTO::DTOContainer<std::uint32_t, DTO::DTOSetting, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOSetting>>;
template class Zelvin::DTO::BinaryContainer<std::uint32_t, DTO::DTOSetting>;
template class Zelvin::MasterData::MasterDataContainer<std::uint32_t, DTO::DTOSetting>;
