/*
 * Describes one 552-byte record twice: as a struct with owned strings for use in memory, and as a
 * table of offsets and widths for its binary form. The member pointers in the table connect the
 * two.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One row of a talk, the scripted exchange played during a stage turn.
struct DTOQuestMainTalk {
    std::int32_t id = 0;
    std::int32_t sequence = 0;
    std::string meessage{};
    std::int32_t animationId = 0;
    std::int32_t isPartner = 0;
    std::int32_t distance = 0;
    float showTime = 0.0f;
    std::string uiEvent{};

    // The float showTime takes part too, compared exactly and without a tolerance.
    bool operator==(const DTOQuestMainTalk&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestMainTalk> {
    using R = ::DTO::DTOQuestMainTalk;
    static constexpr std::string_view NAME = "DTO.DTOQuestMainTalk";
    static constexpr std::uint32_t SIZE = 552;
    // Text columns carry a byte width after the offset: meessage covers 8 to 8 + 512 = 520, where
    // animationId begins, and uiEvent covers 536 to 552.
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("sequence", 4, &R::sequence),
        TextField("meessage", 8, 512, &R::meessage),
        Int32Field("animationId", 520, &R::animationId),
        Int32Field("isPartner", 524, &R::isPartner),
        Int32Field("distance", 528, &R::distance),
        Float32Field("showTime", 532, &R::showTime),
        TextField("uiEvent", 536, 16, &R::uiEvent),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestMainTalk>(),
              "DTOQuestMainTalk: 552 bytes of fields back to back");
