/*
 * Selects the story list and its first chapter; by default this is the main story list with
 * chapter id zero.
 */
#pragma once

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class StoryListParam : public ChangeSceneBaseParam {
public:
    enum class StoryListTypes { MAIN_STORY = 0, EVENT_STORY = 1, CAMPAIGN_STORY = 2 };
    StoryListTypes storyListType = StoryListTypes::MAIN_STORY;
    int initialChapterId = 0;
};

}  // namespace SceneChangeParam
