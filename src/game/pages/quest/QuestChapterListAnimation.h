#pragma once

#include <optional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Tween/Sequence.h"

namespace Engine {
class RectTransform;
}

namespace Page::Quest {

// The chapter list slides in from the right while it fades in.
class QuestChapterListAnimation : public Engine::Copyable<QuestChapterListAnimation, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::RectTransform> _scrollView;
    float _scrollViewMoveDistance = 1136.0f;
    float _duration = 0.3f;
    std::optional<Platform::Tween::Sequence> _sequence;

    void PlayStartAnimation();

    static constexpr auto REFS = Engine::Refs(&QuestChapterListAnimation::_scrollView);
};

}  // namespace Page::Quest
