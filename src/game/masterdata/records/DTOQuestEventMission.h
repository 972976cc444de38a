/*
 * Defines a record of an id, a short text and a long text, with a compile-time layout for its
 * 580-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// An event mission text.
struct DTOQuestEventMission {
    std::int32_t id = 0;
    std::string name{};
    std::string text{};

    bool operator==(const DTOQuestEventMission&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEventMission> {
    using R = ::DTO::DTOQuestEventMission;
    static constexpr std::string_view NAME = "DTO.DTOQuestEventMission";
    static constexpr std::uint32_t SIZE = 580;
    // Offsets add up from the widths before them: 4 for the id, 4 + 64 = 68 for text, and 68 + 512
    // = 580 for the end.
    static constexpr std::array<FieldInfo<R>, 3> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("text", 68, 512, &R::text),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEventMission>(),
              "DTOQuestEventMission: 580 bytes of fields back to back");
