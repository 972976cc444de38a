#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "scene/SceneEvents.h"
#include "scene/TransitionState.h"

namespace Page::CardTop {

// Holds a page change while the editor's current team has an unsaved edit, and asks the player
// to save or discard it; the way to the card list (a slot pick) passes.
class DeckTransitionStopper
    : public Engine::Copyable<DeckTransitionStopper, Engine::Behaviour>,
      public Zelvin::Game::Scene::IChangeSceneRequestStopper,
      public Zelvin::Game::SceneEventHandler::ITransitionPrefabSceneRequestEventHandler {
public:
    using Ask = std::function<void()>;

    bool IsStopEneble = false;
    // Set while a held page change waits for the player's answer.
    bool isChangeHeld = false;
    // The editor's question, asked when a change is held.
    Ask ask;

    [[nodiscard]] bool isStopEnable() const override { return IsStopEneble; }
    void OnTransitionSceneRequest(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;
    void Arm() { IsStopEneble = true; }
    void Disarm() {
        IsStopEneble = false;
        isChangeHeld = false;
    }
};

}  // namespace Page::CardTop
