#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace Page::Rehearsal {

// The stage list slides in from the right while it fades in.
class RehearsalListAnimation : public Engine::Copyable<RehearsalListAnimation, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::RectTransform> _scrollView;
    float _scrollViewMoveDistance = 1136.0f;
    float _duration = 0.3f;

    void PlayStartAnimation();

    static constexpr auto REFS = Engine::Refs(&RehearsalListAnimation::_scrollView);
};

}  // namespace Page::Rehearsal
