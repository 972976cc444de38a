#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}
class ButtonBase;

namespace Page::Quest {

class QuestTopScene;

// The page "tutorial/quest_top": the quest top held inside, with only the door the player is
// meant to take leading on: the lessons before the first practice, the rehearsal after its story.
class TutorialQuestTopController
    : public Engine::WithRefs<TutorialQuestTopController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int PRACTICE_TALK = 201;
    static constexpr int REHEARSAL_TALK = 205;
    static constexpr const char* QUEST_LIST_PAGE = "tutorial/quest_list";
    static constexpr const char* REHEARSAL_LIST_PAGE = "tutorial/rehearsal_list";

    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<QuestTopScene> _questTopScene;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialQuestTopController::_pageObject),
                                              Engine::RunTime(&TutorialQuestTopController::_questTopScene));

private:
    void OnReady();
    // `button` leads only to `page`, under the overlay's focus, and talk `talk` starts.
    static void LeadOn(ButtonBase* button, const char* page, int talk);
};

}  // namespace Page::Quest
