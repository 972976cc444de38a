/*
 * Puts consecutive reports from a start index into the row's slots.
 */
#include "pages/patrol/MemoryReportView.h"

#include "Core/GameObject.h"
#include "pages/patrol/MemoryReportFrame.h"

namespace Page::Patrol {

void MemoryReportView::Create(const std::vector<std::shared_ptr<Logic::Report>>& list, int start) {
    for (std::size_t i = 0; i < SLOTS; ++i) {
        auto* slot = ReportList[i].Get();
        if (!slot) continue;
        const std::size_t at = static_cast<std::size_t>(start) + i;
        // With 5 reports and start 4, the first slot shows the last report and the second is
        // hidden.
        const bool shown = start >= 0 && at < list.size();
        if (shown) slot->Create(list[at]);
        slot->GetGameObject()->SetActive(shown);
    }
}

}  // namespace Page::Patrol
