/*
 * Fills a carousel's holders with ready-made objects from the pool. StartDraw places the items
 * around the start entry and builds the holders if there are none yet; after that, each index
 * change shifts the row and brings one item into the holder that became free.
 */
#include "ui/slider/ZelvinSliderBase.h"

namespace Zelvin::Game::UI::Slider {

void ZelvinBasicSlider::StartDraw(int startEntry, float syncSpeedMultiplier) {
    if (!_displayItemPool) return;
    current = std::clamp(startEntry, 0, std::max(0, _displayItemPool->size() - 1));
    if (_itemPositions.empty()) BuildHolders(syncSpeedMultiplier);
    for (int i = -prebuffersize; i <= postbuffersize; ++i) {
        int index = GetItemIndex(current, i);
        auto* item = index >= 0 ? _displayItemPool->Get(index) : nullptr;
        auto* holder = Holder(prebuffersize + i);
        if (!item || !holder) continue;
        holder->Attach(objToRectTrs(item));
        item->SetActive(true);
        holder->Sync(true);
    }
    if (auto* mask = _touchMask.Get(); mask && _boundary && mask->Parent() == _boundary.Get())
        mask->SetAsLastSibling();
}

void ZelvinBasicSlider::OnIndexChanged(bool isBack) {
    Engine::Vector2 distance{};
    auto* target = ShiftHolders(isBack, distance);
    if (!target) return;
    // The index has already changed: moving forward to 3 with a postbuffersize of 2 brings in item
    // 5.
    int entering = isBack ? current - prebuffersize : current + postbuffersize;
    int index = GetItemIndex(entering, 0);
    if (!isBack && GetItemIndex(current, postbuffersize) < 0) return;
    if (isBack && GetItemIndex(current, -prebuffersize) < 0) return;
    auto* item = index >= 0 ? _displayItemPool->Get(index) : nullptr;
    if (!item) return;
    target->Attach(objToRectTrs(item));
    item->SetActive(true);
    // The entering item takes its neighbour's offset, so it lines up with a row that is being
    // dragged.
    target->SetDistance(distance);
}

}  // namespace Zelvin::Game::UI::Slider
