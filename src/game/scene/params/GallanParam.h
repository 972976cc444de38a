/*
 * Passes character and story ids, with character 1 as the default.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class GallanParam : public ChangeSceneBaseParam {
public:
    int charaId = 1;
    int storyId = 0;
    bool alreadyRead = true;
};

}  // namespace SceneChangeParam
