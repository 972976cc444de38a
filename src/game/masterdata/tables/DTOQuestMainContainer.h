/*
 * Declares the quest main table, which stores DTOQuestMain records under 32-bit integer keys, and
 * leaves code generation for its templates to one unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// A plain named type over the base, with no overrides, so a change to MasterDataContainer reaches
// this table directly.
class DTOQuestMainContainer : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestMain> {
public:
    DTOQuestMainContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestMainContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestMain>;
// Each extern line needs a matching definition in the .cpp. Dropping the definition alone can
// leave users with unresolved symbols at link time.
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestMain>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestMain, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestMain>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestMain>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestMain>;
extern template ::DTO::DTOQuestMain Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestMain>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestMain>(
    const ::DTO::DTOQuestMain&);
