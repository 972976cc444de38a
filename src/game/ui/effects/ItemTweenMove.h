#pragma once

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"

// An item that dips, then flies to a goal (the potential board's reward popup).
class ItemTweenMove : public Engine::Copyable<ItemTweenMove, Engine::Behaviour> {
public:
    static constexpr float DIP_Y = -2.0f;
    static constexpr float DIP_TIME = 0.25f;
    static constexpr float FLY_TIME = 1.0f;

    Engine::ObjectRef<Engine::GameObject> _goal;

    void centerMove();

    static constexpr auto REFS = Engine::Refs(&ItemTweenMove::_goal);
};
