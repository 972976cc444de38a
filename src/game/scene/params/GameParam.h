/*
 * Passes the ids of a stage and its deck, with quest type NONE and zero ids until the caller fills
 * them in.
 */
#pragma once

#include "app/EnumList.h"
#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class GameParam : public ChangeSceneBaseParam {
public:
    int chapterId = 0;
    int stageId = 0;
    int deckNo = 0;
    Zelvin::Game::EnumList::QuestType questType = Zelvin::Game::EnumList::QuestType::NONE;
    int eventId = 0;
};

}  // namespace SceneChangeParam
