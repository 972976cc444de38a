/*
 * Passes a chapter id to the page, zero until set.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class StageListParam : public ChangeSceneBaseParam {
public:
    int chapterId = 0;
};

}  // namespace SceneChangeParam
