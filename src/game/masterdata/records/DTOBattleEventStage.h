/*
 * Defines the stage row, which mixes numbers with three texts, and the layout that maps its
 * columns to byte positions and members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One rehearsal stage of a story event.
struct DTOBattleEventStage {
    std::int32_t id = 0;
    std::int32_t questStageId = 0;
    std::string name{};
    std::int32_t attribute = 0;
    // Both times are kept as the text found in the table; nothing here parses or compares them as
    // dates.
    std::string startAt{};
    std::string endAt{};
    std::int32_t appearanceTime = 0;
    std::int32_t typeId = 0;
    std::int32_t rate = 0;
    std::int32_t specialRate = 0;
    std::int32_t level = 0;

    bool operator==(const DTOBattleEventStage&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleEventStage> {
    using R = ::DTO::DTOBattleEventStage;
    static constexpr std::string_view NAME = "DTO.DTOBattleEventStage";
    static constexpr std::uint32_t SIZE = 160;
    // Widening a text moves the columns after it: startAt begins at 76 and endAt at 76 + 32 = 108,
    // so appearanceTime begins at 140. The five closing numbers take 20 bytes and end at 160,
    // which is SIZE.
    static constexpr std::array<FieldInfo<R>, 11> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("questStageId", 4, &R::questStageId),
        TextField("name", 8, 64, &R::name),
        Int32Field("attribute", 72, &R::attribute),
        TextField("startAt", 76, 32, &R::startAt),
        TextField("endAt", 108, 32, &R::endAt),
        Int32Field("appearanceTime", 140, &R::appearanceTime),
        Int32Field("typeId", 144, &R::typeId),
        Int32Field("rate", 148, &R::rate),
        Int32Field("specialRate", 152, &R::specialRate),
        Int32Field("level", 156, &R::level),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleEventStage>(),
              "DTOBattleEventStage: 160 bytes of fields back to back");
