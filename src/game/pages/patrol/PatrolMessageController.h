#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "pages/patrol/PatrolEventBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::Patrol {

// The narration line of the patrol scenes: shown only for a row that has one.
class PatrolMessageController : public Engine::WithRefs<PatrolMessageController, PatrolEventBase> {
public:
    Engine::ObjectRef<Engine::GameObject> _box;
    Engine::ObjectRef<Engine::Text> MessageBox;

    void StartAction(const PatrolEventData& eventData, Callback callback) override;

    static constexpr auto REFS =
        Engine::Refs(&PatrolMessageController::_box, &PatrolMessageController::MessageBox);
};

}  // namespace Page::Patrol
