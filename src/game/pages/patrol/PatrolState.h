#pragma once

namespace Page::Patrol {

// Where the patrol shown on the page stands; kept only in memory.
enum class PatrolState {
    NONE = 0,
    DOING = 1,
    DONE = 2,
};

}  // namespace Page::Patrol
