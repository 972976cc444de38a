/*
 * Picks the next home-screen line in two stages: CurrentSet finds the set that applies at the
 * server's time, then Choose filters the rows by set, time band, shown line and tutorial and draws
 * one of those left. No state is kept between calls, so the caller passes the shown line's id in
 * each request.
 */
#include "masterdata/records/DTOCharaConciergeHome.h"

#include <optional>

#include "masterdata/records/RowChoice.h"

namespace DTO {
namespace {

constexpr std::int32_t REGULAR_SET = 1;
constexpr std::int32_t TUTORIAL_LINE_ID = 10;

const DTOCharaConciergeHomeType& SetOf(const std::vector<DTOCharaConciergeHomeType>& sets, std::int32_t id) {
    for (const DTOCharaConciergeHomeType& set : sets) {
        if (set.id == id) {
            return set;
        }
    }
    // An unknown id gives a set of type 0, which CurrentSet does not take for a regular one.
    return Zelvin::DTO::ZeroRecord<DTOCharaConciergeHomeType>();
}

// The set whose lines show now: the first period set, met through the character's rows, whose
// period holds the clock (both ends excluded and both readable), else the first regular set.
std::int32_t CurrentSet(const std::vector<DTOCharaConciergeHome>& rows,
                        const std::vector<DTOCharaConciergeHomeType>& sets, Engine::DateTime now) {
    std::int32_t current = 0;
    for (const DTOCharaConciergeHomeType& set : sets) {
        if (set.type == REGULAR_SET) {
            current = set.id;
            break;
        }
    }
    // The order of the rows decides, not that of the sets: when two periods overlap, the set named
    // by the earlier row wins. A period set that no row names is not considered.
    for (const DTOCharaConciergeHome& row : rows) {
        const DTOCharaConciergeHomeType& set = SetOf(sets, row.type);
        if (set.type == REGULAR_SET) {
            continue;
        }
        const std::optional<Engine::DateTime> start = Engine::DateTime::TryParse(set.startAt);
        const std::optional<Engine::DateTime> end = Engine::DateTime::TryParse(set.endAt);
        if (!start || !end) {
            continue;
        }
        if (now > *start && now < *end) {
            return set.id;
        }
    }
    return current;
}

}  // namespace

std::int32_t DTOCharaConciergeHome::TimeBandOf(int hour) {
    if (hour >= 5 && hour <= 10) {
        return 1;
    }
    if (hour >= 11 && hour <= 13) {
        return 2;
    }
    if (hour >= 14 && hour <= 16) {
        return 3;
    }
    if (hour >= 18 && hour <= 20) {
        return 4;
    }
    // Must come before the last return, which would otherwise put 17 o'clock in band 5.
    if (hour == 17) {
        return 0;
    }
    // Hours 21 to 23 and 0 to 4 both end here, since this band runs past midnight.
    return 5;
}

DTOCharaConciergeHome DTOCharaConciergeHome::Choose(const std::vector<DTOCharaConciergeHome>& rows,
                                                    const std::vector<DTOCharaConciergeHomeType>& sets,
                                                    const Request& request) {
    const std::int32_t current = CurrentSet(rows, sets, request.serverNow);
    const std::int32_t band = TimeBandOf(request.serverNow.Hour());
    std::vector<const DTOCharaConciergeHome*> candidates;
    for (const DTOCharaConciergeHome& row : rows) {
        // With current 3, the first draw takes only rows of type 3, while later draws take types 3
        // and 1.
        const bool inSet = row.type == current || (!request.first && row.type == REGULAR_SET);
        const bool inTime = row.time == 0 || (band != 0 && row.time == band);
        if (!inSet || !inTime || row.id == request.shownId) {
            continue;
        }
        if (request.inTutorial && row.id != TUTORIAL_LINE_ID) {
            continue;
        }
        // The pointers refer to elements of rows, which stays unchanged until the drawn line is
        // copied out below.
        candidates.push_back(&row);
    }
    const DTOCharaConciergeHome* line = Detail::DrawOne(candidates);
    return line ? *line : DTOCharaConciergeHome{};
}

}  // namespace DTO
