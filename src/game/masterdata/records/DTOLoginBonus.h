/*
 * Keeps one login bonus in memory and maps it onto a fixed record of 268 bytes, in which texts and
 * integers alternate without gaps.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One login bonus, a run of days with a reward each.
struct DTOLoginBonus {
    std::int32_t id = 0;
    std::string type{};
    std::string name{};
    // An int32 and not a bool, because the layout binds it through Int32Field as four bytes at
    // offset 132.
    std::int32_t isRepeatable = 0;
    std::string theme{};
    // Both ends of the period stay text here, 32 bytes each in the record; code that compares
    // times has to parse them first.
    std::string startAt{};
    std::string endAt{};
    std::int32_t reasonId = 0;

    bool operator==(const DTOLoginBonus&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOLoginBonus> {
    using R = ::DTO::DTOLoginBonus;
    static constexpr std::string_view NAME = "DTO.DTOLoginBonus";
    // The last text starts at 232 and takes 32 bytes, which puts reasonId at 264 and the end at
    // 268.
    static constexpr std::uint32_t SIZE = 268;
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("type", 4, 64, &R::type),
        TextField("name", 68, 64, &R::name),
        Int32Field("isRepeatable", 132, &R::isRepeatable),
        TextField("theme", 136, 64, &R::theme),
        TextField("startAt", 200, 32, &R::startAt),
        TextField("endAt", 232, 32, &R::endAt),
        Int32Field("reasonId", 264, &R::reasonId),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOLoginBonus>(),
              "DTOLoginBonus: 268 bytes of fields back to back");
