#pragma once

#include <string>

#include "scene/TransitionParam.h"

namespace SceneChangeParam {

// The record every page change carries; its fields steer the transition itself.
class ChangeSceneBaseParam : public Zelvin::Game::Scene::TransferParam {
public:
    // "none", "capture", "card"; anything else plays the basic mask.
    std::string changeSceneMask = "normal";
    std::string from;
    std::string pageName;
    Zelvin::Game::Scene::HideSceneType hideSceneType = Zelvin::Game::Scene::HideSceneType::NONE;
};

}  // namespace SceneChangeParam
