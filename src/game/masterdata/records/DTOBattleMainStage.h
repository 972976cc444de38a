/*
 * Models a stage row whose startAt and endAt stay as text, and fixes where its six columns sit in
 * a 204-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One main rehearsal stage.
struct DTOBattleMainStage {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t attribute = 0;
    std::string startAt{};
    std::string endAt{};
    std::int32_t appearanceTime = 0;

    bool operator==(const DTOBattleMainStage&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleMainStage> {
    using R = ::DTO::DTOBattleMainStage;
    static constexpr std::string_view NAME = "DTO.DTOBattleMainStage";
    static constexpr std::uint32_t SIZE = 204;
    // Text columns stand between the integers, so the offsets have to be summed: attribute at 4 +
    // 128 = 132, startAt at 132 + 4 = 136, endAt at 136 + 32 = 168, appearanceTime at 168 + 32 =
    // 200.
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 128, &R::name),
        Int32Field("attribute", 132, &R::attribute),
        TextField("startAt", 136, 32, &R::startAt),
        TextField("endAt", 168, 32, &R::endAt),
        Int32Field("appearanceTime", 200, &R::appearanceTime),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleMainStage>(),
              "DTOBattleMainStage: 204 bytes of fields back to back");
