/*
 * Passes an initial flag, set by default, and a page type that starts at value zero.
 */
#pragma once

#include "app/EnumList.h"
#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class EventRewardParam : public ChangeSceneBaseParam {
public:
    bool isInitial = true;
    Zelvin::Game::EnumList::EventRewardPageType pageType{};
};

}  // namespace SceneChangeParam
