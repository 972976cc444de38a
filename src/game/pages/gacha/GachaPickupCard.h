#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

namespace Page::Gacha {

// One featured card's large picture; a tap opens its introduction with the others to switch to.
class GachaPickupCard : public Engine::Copyable<GachaPickupCard, Engine::Behaviour> {
public:
    int _masterId = 0;
    std::vector<int> _masterIdList;
    Engine::ObjectRef<ButtonBase> _button;

    void Initialize(int masterId, std::vector<int> masterIdList);
    void PickupCardonTap();

    static constexpr auto REFS = Engine::Refs(&GachaPickupCard::_button);
};

}  // namespace Page::Gacha
