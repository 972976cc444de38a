#pragma once

#include <cstddef>
#include <vector>

#include "Base/Random.h"
#include "masterdata/parsers/RecordLayout.h"

namespace DTO::Detail {

// The first row in file order that `matches`, as a copy; the all-zero row when none does. Many
// screens pick their row of a table this way.
template <class Row, class Matches>
Row FirstRow(const std::vector<Row>& rows, Matches matches) {
    for (const Row& row : rows) {
        if (matches(row)) {
            return row;
        }
    }
    return Zelvin::DTO::ZeroRecord<Row>();
}

// One of `items` with equal chances, through the engine's random source; T{} when there is none.
template <class T>
T DrawOne(const std::vector<T>& items) {
    if (items.empty()) {
        return T{};
    }
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace DTO::Detail
