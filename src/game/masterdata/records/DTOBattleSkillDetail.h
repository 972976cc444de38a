#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One value step of a team skill.
struct DTOBattleSkillDetail {
    std::int32_t id = 0;
    std::int32_t masterId = 0;
    std::int32_t skillRankId = 0;
    std::int32_t rarityPoint = 0;
    std::int32_t value = 0;

    // The value of team skill `masterId` for a team of `rarityPoints`: the skill's rows ordered by
    // rarityPoint (file order among equals), the last one whose rarityPoint the points reach; 0
    // when none does.
    static std::int32_t SkillValue(const std::vector<DTOBattleSkillDetail>& rows, std::int32_t masterId,
                                   std::int32_t rarityPoints);

    bool operator==(const DTOBattleSkillDetail&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleSkillDetail> {
    using R = ::DTO::DTOBattleSkillDetail;
    static constexpr std::string_view NAME = "DTO.DTOBattleSkillDetail";
    static constexpr std::uint32_t SIZE = 20;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("masterId", 4, &R::masterId),
        Int32Field("skillRankId", 8, &R::skillRankId),
        Int32Field("rarityPoint", 12, &R::rarityPoint),
        Int32Field("value", 16, &R::value),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleSkillDetail>(),
              "DTOBattleSkillDetail: 20 bytes of fields back to back");
