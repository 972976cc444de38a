#pragma once

#include "Core/Behaviour.h"
#include "scene/SceneEvents.h"
#include "scene/TransitionState.h"

namespace Page::CardTop {

// A stopper of the card pages; on the way to the team editor it titles the header for it.
class CardListTransitionStopper
    : public Engine::Copyable<CardListTransitionStopper, Engine::Behaviour>,
      public Zelvin::Game::Scene::IChangeSceneRequestStopper,
      public Zelvin::Game::SceneEventHandler::ITransitionPrefabSceneRequestEventHandler {
public:
    // Authored false: nothing ever clears it, so true would hold every page change for good.
    bool IsStopEneble = false;

    [[nodiscard]] bool isStopEnable() const override { return IsStopEneble; }
    void OnTransitionSceneRequest(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;
};

}  // namespace Page::CardTop
