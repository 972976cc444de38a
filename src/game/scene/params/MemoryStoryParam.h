/*
 * Passes an event category, which starts at value zero until the caller sets it.
 */
#pragma once

#include "app/EnumList.h"
#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class MemoryStoryParam : public ChangeSceneBaseParam {
public:
    Zelvin::Game::EnumList::EventCategory eventCategory{};
};

}  // namespace SceneChangeParam
