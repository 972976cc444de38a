/*
 * Defines a chapter record with seven weekday flags and the layout of its 224-byte row. The layout
 * table binds each named column to a member, and WeekdayFlag then picks one of the flags by number
 * at run time. The period texts and the flags are held independently: nothing here combines them
 * into one open-or-closed answer.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// A daily-quest chapter.
struct DTOQuestDailyChapter {
    std::int32_t id = 0;
    std::string title{};
    std::string startAt{};
    std::string endAt{};
    std::string background{};
    std::string buttonLogo{};
    std::int32_t sunday = 0;
    std::int32_t monday = 0;
    std::int32_t tuesday = 0;
    std::int32_t wednesday = 0;
    std::int32_t thursday = 0;
    std::int32_t friday = 0;
    std::int32_t saturday = 0;

    // The open flag of a weekday numbered from 0 (Sunday) to 6 (Saturday); 0 for any other number.
    std::int32_t WeekdayFlag(int dayOfWeek) const {
        // The position in this table is the weekday number, so the order must stay Sunday first;
        // reordering it still compiles, because the seven pointers share one type.
        static constexpr std::array COLUMNS{&DTOQuestDailyChapter::sunday,   &DTOQuestDailyChapter::monday,
                                            &DTOQuestDailyChapter::tuesday,  &DTOQuestDailyChapter::wednesday,
                                            &DTOQuestDailyChapter::thursday, &DTOQuestDailyChapter::friday,
                                            &DTOQuestDailyChapter::saturday};
        // The 0 is the number of the first column, so 3 reads wednesday. The stored value comes
        // back as it is, and no hour is taken into account: the caller settles which weekday
        // applies.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 0, dayOfWeek);
    }

    bool operator==(const DTOQuestDailyChapter&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestDailyChapter> {
    using R = ::DTO::DTOQuestDailyChapter;
    static constexpr std::string_view NAME = "DTO.DTOQuestDailyChapter";
    static constexpr std::uint32_t SIZE = 224;
    // The id and five texts take 4 + 64 + 4 * 32 = 196 bytes, where sunday starts; seven flags of
    // 4 bytes bring the row to 224.
    static constexpr std::array<FieldInfo<R>, 13> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("endAt", 100, 32, &R::endAt),
        TextField("background", 132, 32, &R::background),
        TextField("buttonLogo", 164, 32, &R::buttonLogo),
        Int32Field("sunday", 196, &R::sunday),
        Int32Field("monday", 200, &R::monday),
        Int32Field("tuesday", 204, &R::tuesday),
        Int32Field("wednesday", 208, &R::wednesday),
        Int32Field("thursday", 212, &R::thursday),
        Int32Field("friday", 216, &R::friday),
        Int32Field("saturday", 220, &R::saturday),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestDailyChapter>(),
              "DTOQuestDailyChapter: 224 bytes of fields back to back");
