#pragma once

#include "scene/SceneRoot.h"

// The page "game/result" until the result screen is built: it only shows that the play ended.
class PracticeResultStandIn
    : public Engine::WithRefs<PracticeResultStandIn, Zelvin::Game::Scene::PrefabSceneRoot<>> {};
