#pragma once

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
};

}  // namespace Logic
