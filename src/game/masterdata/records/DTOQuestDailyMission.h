/*
 * Defines a record of an id, a short text and a long text, with a compile-time layout that places
 * them in a 580-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// A daily-quest mission text.
struct DTOQuestDailyMission {
    std::int32_t id = 0;
    std::string name{};
    std::string text{};

    bool operator==(const DTOQuestDailyMission&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestDailyMission> {
    using R = ::DTO::DTOQuestDailyMission;
    static constexpr std::string_view NAME = "DTO.DTOQuestDailyMission";
    static constexpr std::uint32_t SIZE = 580;
    // The long text starts at 4 + 64 = 68 and is 512 bytes wide, so widening name would move text
    // and change SIZE too.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("text", 68, 512, &R::text),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestDailyMission>(),
              "DTOQuestDailyMission: 580 bytes of fields back to back");
