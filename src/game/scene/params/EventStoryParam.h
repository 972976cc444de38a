/*
 * Passes an event id to the page, zero until set.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class EventStoryParam : public ChangeSceneBaseParam {
public:
    int eventId = 0;
};

}  // namespace SceneChangeParam
