/*
 * Describes the story to play and the scene it was opened from, along with the ids and title that
 * go with it.
 */
#pragma once

#include <string>

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class StoryParam : public ChangeSceneBaseParam {
public:
    enum class Type { Main = 1, Love = 2, CARD = 3, KIZUNA = 4, EVENT = 5, TUTORIAL = 6 };
    enum class FromScene {
        QUEST = 0,
        QUEST_RESULT = 1,
        STORY_LIST = 2,
        GALLAN_MEMORY = 3,
        GALLAN_MEMORY_LIST = 4,
        TOP = 5,
        POTENTIAL = 6,
        EVENT_STORY_MAP = 7,
        EVENT_STORY_TOP = 8,
        MEMORY_EVENT_STORY = 9,
    };
    int chapterId = 0;
    int stageId = 0;
    // Starts at value zero, which matches no enumerator because Type begins at 1, so the caller
    // has to set it.
    Type type{};
    int storyId = 0;
    FromScene fromScene = FromScene::QUEST;
    int charaId = 0;
    bool alreadyRead = true;
    bool showStorySaveMessageOnQuestList = false;
    int eventId = 0;
    std::string title;
};

}  // namespace SceneChangeParam
