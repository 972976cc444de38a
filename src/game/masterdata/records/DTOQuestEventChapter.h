/*
 * Defines a record of an id, a title and two period texts, with a compile-time layout for its
 * 132-byte row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// An event chapter.
struct DTOQuestEventChapter {
    std::int32_t id = 0;
    std::string title{};
    // Both ends of the period stay text here; equality therefore compares their spelling, not the
    // moments they stand for.
    std::string startAt{};
    std::string endAt{};

    bool operator==(const DTOQuestEventChapter&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEventChapter> {
    using R = ::DTO::DTOQuestEventChapter;
    static constexpr std::string_view NAME = "DTO.DTOQuestEventChapter";
    static constexpr std::uint32_t SIZE = 132;
    // The title ends at 4 + 64 = 68, and the two 32-byte texts follow at 68 and 100, ending at
    // 132.
    static constexpr std::array<FieldInfo<R>, 4> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("endAt", 100, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEventChapter>(),
              "DTOQuestEventChapter: 132 bytes of fields back to back");
