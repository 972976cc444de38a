/*
 * Declares the scroller row that spreads a comic list over its photo slots.
 */
#pragma once

#include <array>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/CellView.h"
#include "pages/patrol/MemoryComic.h"

namespace Page::Patrol {

class MemoryComicFrame;

// A row of three photo slots.
class MemoryComicView : public Engine::Copyable<MemoryComicView, Platform::Scroller::CellView> {
public:
    static constexpr std::size_t SLOTS = 3;

    std::array<Engine::ObjectRef<MemoryComicFrame>, SLOTS> ComicList;

    // `start` is a list index, not a row number: start 6 covers entries 6 to 8.
    void Create(const std::vector<MemoryComic>& list, int start, bool ownedOnly);

    static constexpr auto REFS = Engine::Refs(&MemoryComicView::ComicList);
};

}  // namespace Page::Patrol
