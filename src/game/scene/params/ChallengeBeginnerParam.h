/*
 * Passes one flag on challenge progress loading, off by default.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class ChallengeBeginnerParam : public ChangeSceneBaseParam {
public:
    bool notNeedLoadUserChallengeProgress = false;
};

}  // namespace SceneChangeParam
