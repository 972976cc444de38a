#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class RectTransform;
}
namespace Platform::Scroller {
class Scroller;
}

namespace Page::Quest {

// The stage list slides in from the right; each visible cell follows a moment later.
class QuestStageListAnimation : public Engine::Copyable<QuestStageListAnimation, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::RectTransform> _stageListAll;
    Engine::ObjectRef<Platform::Scroller::Scroller> _stageListScroller;
    float _stageListAllMoveDistance = 1090.0f;

    void PlayStartAnimation();

    static constexpr auto REFS =
        Engine::Refs(&QuestStageListAnimation::_stageListAll, &QuestStageListAnimation::_stageListScroller);
};

}  // namespace Page::Quest
