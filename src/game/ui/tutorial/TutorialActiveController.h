#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialEventBase.h"

namespace Engine {
class GameObject;
}

namespace Components::Tutorial {

// Lifts one page object above the dim so that the player can tap it; an invisible placeholder
// keeps its place in the page's layout.
class TutorialActiveController : public Engine::WithRefs<TutorialActiveController, TutorialEventBase> {
public:
    Engine::ObjectRef<Engine::GameObject> tutorialCanvas;

    void StartAction(const TutorialEventData& eventData, Callback callback) override;

    static constexpr auto REFS = Engine::Refs(&TutorialActiveController::tutorialCanvas);

protected:
    // A lifted object stands where its placeholder stands: the page may still move under it (a
    // deck sliding in, a list settling), and a tap must find it where it is drawn.
    void LateUpdate() override;
};

}  // namespace Components::Tutorial
