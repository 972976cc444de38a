#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Time/DateTime.h"
#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One chapter, a group of stages.
struct DTOQuestMainChapter {
    std::int32_t id = 0;
    std::string title{};
    std::string startAt{};
    std::string endAt{};
    std::string background{};
    std::string buttonLogo{};
    std::int32_t openConditionBattleStageId = 0;
    std::int32_t openConditionBattleRaidLevel = 0;
    std::int32_t openConditionUserLevel = 0;
    std::int32_t sunday = 0;
    std::int32_t monday = 0;
    std::int32_t tuesday = 0;
    std::int32_t wednesday = 0;
    std::int32_t thursday = 0;
    std::int32_t friday = 0;
    std::int32_t saturday = 0;

    // The open flag of a weekday numbered from 0 (Sunday) to 6 (Saturday); 0 for any other number.
    std::int32_t WeekdayFlag(int dayOfWeek) const {
        static constexpr std::array COLUMNS{&DTOQuestMainChapter::sunday,   &DTOQuestMainChapter::monday,
                                            &DTOQuestMainChapter::tuesday,  &DTOQuestMainChapter::wednesday,
                                            &DTOQuestMainChapter::thursday, &DTOQuestMainChapter::friday,
                                            &DTOQuestMainChapter::saturday};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 0, dayOfWeek);
    }

    // The weekday whose flag decides on the server clock: the day changes at 05:00, so 00:00 to
    // 04:59 still counts as the day before.
    static Engine::DayOfWeek QuestDayOf(Engine::DateTime serverNow);
    // Whether a daily chapter is open at that moment: its flag of the quest day holds 1.
    bool IsOpenAt(Engine::DateTime serverNow) const {
        return WeekdayFlag(static_cast<int>(QuestDayOf(serverNow))) == 1;
    }

    bool operator==(const DTOQuestMainChapter&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestMainChapter> {
    using R = ::DTO::DTOQuestMainChapter;
    static constexpr std::string_view NAME = "DTO.DTOQuestMainChapter";
    static constexpr std::uint32_t SIZE = 236;
    static constexpr std::array<FieldInfo<R>, 16> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("title", 4, 64, &R::title),
        TextField("startAt", 68, 32, &R::startAt),
        TextField("endAt", 100, 32, &R::endAt),
        TextField("background", 132, 32, &R::background),
        TextField("buttonLogo", 164, 32, &R::buttonLogo),
        Int32Field("openConditionBattleStageId", 196, &R::openConditionBattleStageId),
        Int32Field("openConditionBattleRaidLevel", 200, &R::openConditionBattleRaidLevel),
        Int32Field("openConditionUserLevel", 204, &R::openConditionUserLevel),
        Int32Field("sunday", 208, &R::sunday),
        Int32Field("monday", 212, &R::monday),
        Int32Field("tuesday", 216, &R::tuesday),
        Int32Field("wednesday", 220, &R::wednesday),
        Int32Field("thursday", 224, &R::thursday),
        Int32Field("friday", 228, &R::friday),
        Int32Field("saturday", 232, &R::saturday),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestMainChapter>(),
              "DTOQuestMainChapter: 236 bytes of fields back to back");
