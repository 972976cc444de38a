#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

namespace DTO::Detail {

// The reward list of a rehearsal stage: the "Level" rewards first, then the others; within each,
// by condition and then value, ascending; rows equal in all three keep their file order.
template <class Reward>
std::vector<Reward> OrderRehearsalRewards(std::vector<Reward> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Reward& a, const Reward& b) {
        return std::make_tuple(a.type != "Level", a.condition, a.value) <
               std::make_tuple(b.type != "Level", b.condition, b.value);
    });
    return rows;
}

}  // namespace DTO::Detail
