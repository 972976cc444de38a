#pragma once

#include "masterdata/records/DTOComic.h"

namespace Page::Patrol {

// One album entry: a comic row, whether the player lacks it, and whether it was seen.
struct MemoryComic {
    DTO::DTOComic comic;
    bool isLock = false;
    bool isRead = false;
};

}  // namespace Page::Patrol
