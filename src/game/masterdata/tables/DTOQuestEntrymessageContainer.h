/*
 * Creates a named container for DTOQuestEntrymessage records with std::int32_t keys, and declares
 * its supporting templates extern so that their code is generated in one translation unit.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOQuestEntrymessage.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Inherits publicly, so the base's public interface is usable directly on this type.
class DTOQuestEntrymessageContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOQuestEntrymessage> {
public:
    DTOQuestEntrymessageContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOQuestEntrymessageContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOQuestEntrymessage>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOQuestEntrymessage>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOQuestEntrymessage, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOQuestEntrymessage>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOQuestEntrymessage>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOQuestEntrymessage>;
// The return type is written with a leading :: to select the global DTO namespace, not the
// Zelvin::DTO that holds BinaryUtil.
extern template ::DTO::DTOQuestEntrymessage
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOQuestEntrymessage>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOQuestEntrymessage>(
    const ::DTO::DTOQuestEntrymessage&);
