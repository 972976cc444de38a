/*
 * Joins a description and two integer values to a 268-byte record layout; the struct only stores
 * them and applies no threshold itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of review prompt.
struct DTOReviewType {
    std::int32_t id = 0;
    std::string description{};
    std::int32_t threshold = 0;
    std::int32_t score = 0;

    bool operator==(const DTOReviewType&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOReviewType> {
    using R = ::DTO::DTOReviewType;
    static constexpr std::string_view NAME = "DTO.DTOReviewType";
    static constexpr std::uint32_t SIZE = 268;
    // The description occupies 4 to 260; threshold and score follow at 260 and 264, and the last
    // four bytes bring the total to 268.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("description", 4, 256, &R::description),
        Int32Field("threshold", 260, &R::threshold),
        Int32Field("score", 264, &R::score),
    }};
};

// Stands after the specialization, since the layout must be declared before it is used.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOReviewType>(),
              "DTOReviewType: 268 bytes of fields back to back");
