/*
 * Turns a drag distance into the item index a card slider should move to, at most one step either
 * way, and gathers the items of its display pool.
 */
#include "pages/cards/CardIconSlider.h"

#include <algorithm>
#include <cmath>

namespace Page::CardTop {

int CardIconSlider::GetMoveIndex(int moveDelta, bool& isMovable) {
    // A delta of 0 counts as backward here.
    const int direction = moveDelta > 0 ? 1 : -1;
    if (GetItemIndex(current, direction) < 0) {
        isMovable = false;
        return 0;
    }
    isMovable = true;
    // Truncation drops a partial step, and the clamp limits a long drag: with a borderline of 100,
    // a delta of 60 gives 0 steps, and 250 gives 2, cut to 1.
    const int steps = static_cast<int>(std::trunc(static_cast<float>(moveDelta) / borderline));
    return current + std::clamp(steps, -1, 1);
}

std::vector<Zelvin::Game::UI::Slider::SlidableItemBase*> CardIconSlider::GetSlideItem() const {
    std::vector<Zelvin::Game::UI::Slider::SlidableItemBase*> items;
    if (!_displayItemPool) return items;
    for (int i = 0; i < _displayItemPool->size(); ++i)
        if (auto* item = _displayItemPool->Get(i)) items.push_back(item);
    return items;
}

}  // namespace Page::CardTop
