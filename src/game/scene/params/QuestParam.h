#pragma once

#include <memory>

#include "model/User.h"
#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class QuestParam : public ChangeSceneBaseParam {
public:
    // NONE 0, MAIN 1, DAILY 2, TUTORIAL 3, EVENT 4, REHEARSAL_MAIN 5, REHEARSAL_EVENT 6, BIRTHDAY_EVENT 7
    int questType = 0;
    int chapterId = 0;
    int stageId = 0;
    // An interrupted stage.
    std::shared_ptr<User::UserQuestMainProgress> interruptedInfo;
    bool useParamInterruptedInfo = false;
    bool showStorySaveMessage = false;
    int eventId = 0;
    bool isBackToEventTop = false;
};

}  // namespace SceneChangeParam
