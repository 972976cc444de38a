#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class MemoryStoryParam : public ChangeSceneBaseParam {
public:
    int eventCategory = 0;  // STORY 1, CAMPAIGN 2
};

}  // namespace SceneChangeParam
