#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Quest {

class QuestChapterAndStageListScene;

// The page "tutorial/quest_list": the tutorial quest's chapter list held inside; its first chapter
// opens the stage list, whose first stage leads to "tutorial/quest_detail".
class TutorialQuestListController
    : public Engine::WithRefs<TutorialQuestListController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int CHAPTER_TALK = 202;
    static constexpr int STAGE_TALK = 203;
    static constexpr float TALK_DELAY = 0.5f;
    static constexpr int CHAPTER = 1;
    static constexpr const char* DETAIL_PAGE = "tutorial/quest_detail";

    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<QuestChapterAndStageListScene> _questListScene;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialQuestListController::_pageObject),
                                              Engine::RunTime(&TutorialQuestListController::_questListScene));

private:
    void OnPrepared();
    void OnChapterTap();
    void FocusFirstStage();
};

}  // namespace Page::Quest
