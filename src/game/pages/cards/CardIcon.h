#pragma once

#include <memory>

#include "model/Card.h"
#include "ui/slider/ZelvinParamSlider.h"

namespace Page::CardTop {

// A slider item bound to a card; it shows what its layout shows and needs no set-up.
class CardIcon : public Zelvin::Game::UI::Slider::TypedSlidableItemBase<Card> {
public:
    void initializeWithT(const Card&) override {}
};

}  // namespace Page::CardTop
