/*
 * Joins four integers to a 16-byte record, with the struct holding the values and the table their
 * offsets.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One comic row of a stage.
struct DTOTreasureComic {
    std::int32_t id = 0;
    std::int32_t bundleId = 0;
    // An integer here, so a fractional rate cannot be stored.
    std::int32_t rate = 0;
    std::int32_t comicId = 0;

    bool operator==(const DTOTreasureComic&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureComic> {
    using R = ::DTO::DTOTreasureComic;
    static constexpr std::string_view NAME = "DTO.DTOTreasureComic";
    static constexpr std::uint32_t SIZE = 16;
    // With no text columns the offsets simply step by four, and comicId at 12 ends at 16.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("bundleId", 4, &R::bundleId),
        Int32Field("rate", 8, &R::rate),
        Int32Field("comicId", 12, &R::comicId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureComic>(),
              "DTOTreasureComic: 16 bytes of fields back to back");
