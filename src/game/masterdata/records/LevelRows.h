#pragma once

#include <cstdint>
#include <vector>

namespace DTO::Detail {

// Level tables list (level, totalExperience) rows. The level reached is the id of the last row in
// file order whose threshold the experience reaches; experience 0 is level 1 whatever the rows say.
template <class Row>
std::int32_t LevelReached(const std::vector<Row>& rows, std::int32_t experience) {
    std::int32_t level = 1;
    if (experience <= 0) {
        return level;
    }
    for (const Row& row : rows) {
        if (row.totalExperience <= experience) {
            level = row.id;
        }
    }
    return level;
}

template <class Row>
std::int32_t ThresholdOf(const std::vector<Row>& rows, std::int64_t level) {
    for (const Row& row : rows) {
        if (row.id == level) {
            return row.totalExperience;
        }
    }
    return 0;
}

}  // namespace DTO::Detail
