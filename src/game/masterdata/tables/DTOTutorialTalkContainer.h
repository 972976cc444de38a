/*
 * Defines the table of DTOTutorialTalk rows keyed by std::int32_t, and declares its templates as
 * instantiated elsewhere.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTutorialTalk.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOTutorialTalkContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTutorialTalk> {
public:
    DTOTutorialTalkContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTutorialTalkContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialTalk>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialTalk>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialTalk, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTutorialTalk>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialTalk>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialTalk>;
extern template ::DTO::DTOTutorialTalk Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialTalk>(
    std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialTalk>(
    const ::DTO::DTOTutorialTalk&);
