/*
 * Binds the generic master data container to DTOBattleEventReward with a 32-bit integer key, then
 * suppresses implicit instantiation of the templates behind it. Every extern line needs a matching
 * definition in the source file.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOBattleEventReward.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

class DTOBattleEventRewardContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOBattleEventReward> {
public:
    DTOBattleEventRewardContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOBattleEventRewardContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOBattleEventReward>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>;
// The argument list, parser included, has to match the one used in the source file. A different
// parser or byte type would name another specialization, which this line would not cover.
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOBattleEventReward, Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOBattleEventReward>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOBattleEventReward>;
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOBattleEventReward>;
extern template ::DTO::DTOBattleEventReward
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOBattleEventReward>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOBattleEventReward>(
    const ::DTO::DTOBattleEventReward&);
