#pragma once

#include "masterdata/records/DTOPoint.h"

namespace Logic {

// A point kind as the shop and the asset views show it.
class Point {
public:
    // The point ids of the master rows and of POINT assets.
    enum class Type : int {
        ACTION = 301,
        BATTLE = 302,
        STORY = 303,
        TRAINING = 304,
        FRIEND = 305,
    };

    int pointId = 0;
    int number = 0;
    DTO::DTOPoint master{};

    const DTO::DTOPoint& Master();
    int UpperLimit() { return Master().upperLimit; }
};

}  // namespace Logic
