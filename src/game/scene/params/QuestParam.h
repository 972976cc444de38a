/*
 * Passes a quest position and, optionally, an interrupted stage with a separate flag for its use.
 * The user header is included because a nested type of User cannot be forward-declared.
 */
#pragma once

#include <memory>

#include "app/EnumList.h"
#include "model/User.h"
#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class QuestParam : public ChangeSceneBaseParam {
public:
    Zelvin::Game::EnumList::QuestType questType = Zelvin::Game::EnumList::QuestType::NONE;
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
