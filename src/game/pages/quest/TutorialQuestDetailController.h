#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Quest {

class QuestStageDetailScene;

// The page "tutorial/quest_detail": the tutorial stage's detail held inside; its start leads to
// the guided play, and once the server has taken step 2 the talk points at the team and the start.
class TutorialQuestDetailController
    : public Engine::WithRefs<TutorialQuestDetailController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int STEP = 2;
    static constexpr int TALK = 204;
    static constexpr float TALK_DELAY = 0.1f;
    static constexpr int CHAPTER = 1;
    static constexpr int STAGE = 1;
    static constexpr const char* GAME_PAGE = "tutorial/game";

    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<QuestStageDetailScene> _questStageDetailScene;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;

    static constexpr auto REFS =
        Engine::Refs(Engine::RunTime(&TutorialQuestDetailController::_pageObject),
                     Engine::RunTime(&TutorialQuestDetailController::_questStageDetailScene));

private:
    void OnStepTaken();
};

}  // namespace Page::Quest
