/*
 * Lays consecutive entries from a start index into the row's slots.
 */
#include "pages/patrol/MemoryComicView.h"

#include "Core/GameObject.h"
#include "pages/patrol/MemoryComicFrame.h"

namespace Page::Patrol {

void MemoryComicView::Create(const std::vector<MemoryComic>& list, int start, bool ownedOnly) {
    for (std::size_t i = 0; i < SLOTS; ++i) {
        auto* slot = ComicList[i].Get();
        if (!slot) continue;
        const std::size_t at = static_cast<std::size_t>(start) + i;
        // With 7 entries and start 6 only the first slot shows. An entry held back by ownedOnly
        // leaves its slot empty; later ones do not move up.
        const bool shown = start >= 0 && at < list.size() && !(ownedOnly && list[at].isLock);
        if (shown) slot->Create(list[at]);
        slot->GetGameObject()->SetActive(shown);
    }
}

}  // namespace Page::Patrol
