#pragma once

#include <string>

#include "scene/TransitionParam.h"

namespace SceneChangeParam {

// The record every page change carries; its fields steer the transition itself. Each family of
// pages derives its own record in scene/params/ and reads it in Create(param); fields typed by the
// player model's enumerations hold their numeric values.
class ChangeSceneBaseParam : public Zelvin::Game::Scene::TransferParam {
public:
    // "none", "capture", "card"; anything else plays the basic mask.
    std::string changeSceneMask = "normal";
    std::string from;
    std::string pageName;
    Zelvin::Game::Scene::HideSceneType hideSceneType = Zelvin::Game::Scene::HideSceneType::NONE;
};

}  // namespace SceneChangeParam
