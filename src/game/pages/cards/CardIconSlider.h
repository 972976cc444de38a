#pragma once

#include <vector>

#include "ui/slider/ZelvinParamSlider.h"

namespace Page::CardTop {

// A slider of card items: a drag moves by one item only once it reaches `borderline`.
class CardIconSlider : public Zelvin::Game::UI::Slider::ZelvinParamSliderBase {
public:
    int GetMoveIndex(int moveDelta, bool& isMovable) override;
    // The items of the display pool.
    [[nodiscard]] std::vector<Zelvin::Game::UI::Slider::SlidableItemBase*> GetSlideItem() const;
};

}  // namespace Page::CardTop
