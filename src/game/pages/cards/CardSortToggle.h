#pragma once

#include "Core/Behaviour.h"
#include "model/CardSortParam.h"

namespace Page::CardTop {

// What one toggle of the order popup stands for: an order (order toggles), or a hidden attribute
// or character (filter toggles).
class CardSortToggle : public Engine::Copyable<CardSortToggle, Engine::Behaviour> {
public:
    CardOrdrType order = CardOrdrType::RARITY;
    CardSortType type = CardSortType::ATTRIBUTE;
    int id = 0;

    [[nodiscard]] CardSortParam::Filter Entry() const { return {type, id}; }
};

}  // namespace Page::CardTop
