#pragma once

#include <string>

#include "Json/Json.h"
#include "ui/gallan/GallanMemoryType.h"

namespace Page::Gallan {

// Where the player stands with one memory entry (a story, voice, movie or card): no record yet,
// a record not viewed yet, or viewed.
enum class MemoryState { LOCKED = 0, NEW = 1, READ = 2 };

// The one rule every list reads its memory records by: no record is locked, a record whose
// `viewedAt` is empty (or not sent) is new, any other is read.
template <class Record>
[[nodiscard]] MemoryState MemoryStateOf(const Record* record) {
    if (!record) return MemoryState::LOCKED;
    return record->viewedAt && !record->viewedAt->empty() ? MemoryState::READ : MemoryState::NEW;
}

// One row of a character page's list.
struct GallanMemoryListItem {
    int masterId = 0;
    int number = 0;
    std::string title{};
    bool isLock = true;
    GallanMemoryType type = GallanMemoryType::STORY;
    bool isActive = false;
    bool isNew = false;
    std::string lockText{};
    // Love rows: the rank needed, 0 when the rank is not what keeps the row locked.
    int unlockExp = 0;
};

}  // namespace Page::Gallan
