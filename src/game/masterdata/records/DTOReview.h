/*
 * Holds a named, scored period and lays it out as a 136-byte record whose packing is verified when
 * the header is compiled.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One period in which the game asks the player for a store review.
struct DTOReview {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t score = 0;
    std::string startAt{};
    std::string endAt{};

    // The period bounds are compared as text, so two spellings of the same moment make the rows
    // unequal.
    bool operator==(const DTOReview&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOReview> {
    using R = ::DTO::DTOReview;
    static constexpr std::string_view NAME = "DTO.DTOReview";
    static constexpr std::uint32_t SIZE = 136;
    // The score sits between texts: name ends at 68, score at 72, startAt at 104 and endAt at 136.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        Int32Field("score", 68, &R::score),
        TextField("startAt", 72, 32, &R::startAt),
        TextField("endAt", 104, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOReview>(), "DTOReview: 136 bytes of fields back to back");
