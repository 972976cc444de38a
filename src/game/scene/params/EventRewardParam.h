#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class EventRewardParam : public ChangeSceneBaseParam {
public:
    bool isInitial = true;
    int pageType = 0;  // POINT_REWARD 1, RANKING_REWARD 2, RANKING 3
};

}  // namespace SceneChangeParam
