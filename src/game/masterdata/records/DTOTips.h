/*
 * Maps a page's type, download category, image text and description onto a 588-byte record through
 * one table of member pointers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One tip page.
struct DTOTips {
    std::int32_t id = 0;
    std::int32_t pageType = 0;
    std::int32_t downloadCategory = 0;
    std::string image{};
    std::string description{};

    bool operator==(const DTOTips&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTips> {
    using R = ::DTO::DTOTips;
    static constexpr std::string_view NAME = "DTO.DTOTips";
    static constexpr std::uint32_t SIZE = 588;
    // Widths count bytes, so text in a multi-byte encoding fits fewer characters. The image ends
    // at 12 + 64 = 76 and the description at 76 + 512 = 588.
    static constexpr std::array<FieldInfo<R>, 5> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("pageType", 4, &R::pageType),
        Int32Field("downloadCategory", 8, &R::downloadCategory),
        TextField("image", 12, 64, &R::image),
        TextField("description", 76, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTips>(), "DTOTips: 588 bytes of fields back to back");
