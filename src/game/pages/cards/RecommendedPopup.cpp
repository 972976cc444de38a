/*
 * Reads which toggle is active in two groups and hands the matching list positions to a callback.
 */
#include "pages/cards/RecommendedPopup.h"

#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"

namespace Page::CardTop {
namespace {

// Gives -1 for a missing group, for no active toggle, and for an active toggle that is not in the
// list.
int IndexOfActive(const Engine::ObjectRef<Engine::ToggleGroup>& group,
                  const std::vector<Engine::ObjectRef<Engine::Toggle>>& list) {
    const auto* live = group.Get();
    const auto* active = live ? live->GetFirstActiveToggle() : nullptr;
    if (!active) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == active) return static_cast<int>(i);
    return -1;
}

}  // namespace

void RecommendedPopup::TapList(const OnChoice& callback) const {
    if (callback)
        callback(IndexOfActive(AttirbuteGroup, AttributeCheckList),
                 IndexOfActive(StatusGroup, StatusCheckList));
}

}  // namespace Page::CardTop
