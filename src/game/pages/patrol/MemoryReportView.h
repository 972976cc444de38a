/*
 * Declares the scroller row that spreads a report list over its slots.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/CellView.h"

namespace Logic {
struct Report;
}

namespace Page::Patrol {

class MemoryReportFrame;

// A row of two report slots.
class MemoryReportView : public Engine::Copyable<MemoryReportView, Platform::Scroller::CellView> {
public:
    static constexpr std::size_t SLOTS = 2;

    std::array<Engine::ObjectRef<MemoryReportFrame>, SLOTS> ReportList;

    // `start` is a list index, not a row number: start 4 covers reports 4 and 5, and a negative
    // start shows none.
    void Create(const std::vector<std::shared_ptr<Logic::Report>>& list, int start);

    static constexpr auto REFS = Engine::Refs(&MemoryReportView::ReportList);
};

}  // namespace Page::Patrol
