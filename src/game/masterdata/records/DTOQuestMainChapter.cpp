/*
 * Works out which weekday's flag DTOQuestMainChapter::IsOpenAt reads for a given server time.
 */
#include "masterdata/records/DTOQuestMainChapter.h"

namespace DTO {

Engine::DayOfWeek DTOQuestMainChapter::QuestDayOf(Engine::DateTime serverNow) {
    constexpr int DAY_CHANGE_HOUR = 5;
    if (serverNow.Hour() < DAY_CHANGE_HOUR) {
        // Adding 6 steps back one day without going negative: Sunday, 0, becomes 6, Saturday.
        return static_cast<Engine::DayOfWeek>((static_cast<int>(serverNow.DayOfWeek()) + 6) % 7);
    }
    return serverNow.DayOfWeek();
}

}  // namespace DTO
