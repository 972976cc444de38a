#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class GameParam : public ChangeSceneBaseParam {
public:
    int chapterId = 0;
    int stageId = 0;
    int deckNo = 0;
    int questType = 0;
    int eventId = 0;
};

}  // namespace SceneChangeParam
