/*
 * Links a titled story to a card id in a small value type, and gives the byte positions of those
 * columns in a 76-byte record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One card story.
struct DTOStoryCard {
    std::int32_t id = 0;
    std::string title{};
    std::int32_t storyNumberSprit = 0;
    // A plain number here: the struct neither looks up the card nor checks that it exists.
    std::int32_t cardId = 0;

    bool operator==(const DTOStoryCard&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOStoryCard> {
    using R = ::DTO::DTOStoryCard;
    static constexpr std::string_view NAME = "DTO.DTOStoryCard";
    static constexpr std::uint32_t SIZE = 76;
    // The title ends at 4 + 64 = 68, followed by two integers at 68 and 72.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        Int32Field("storyNumberSprit", 68, &R::storyNumberSprit),
        Int32Field("cardId", 72, &R::cardId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOStoryCard>(),
              "DTOStoryCard: 76 bytes of fields back to back");
