#pragma once

#include <memory>
#include <string>

#include "QuestPageTest.h"
#include "scene/SceneManager.h"
#include "scene/SceneTransitionController.h"

namespace StoryPagesTest {

// The story list and memory pages over loopback, on the content's "storyReader": chapters 1 and
// 2 open (rank 5, stages 1 to 5 cleared), chapter 3 locked; stories 101 and 102 read, 103
// unlocked and new; favourite character 3.
class StoryPagesTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        UsePlayer("storyReader");
    }

    // Stops the change a tap started, so the next case starts on the list.
    void AbortChange() {
        AppliSceneManager::Instance()->AbortSceneTransition();
        StepUntil([] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }, 600);
        Step(2);
    }
    // The page and record of the last page change the navigator started.
    static std::string ChangedTo() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        auto& last = controller->latestTransitionParam;
        return last ? last->sceneName : std::string();
    }
    template <class Param>
    static std::shared_ptr<Param> ChangedWith() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        auto& last = controller->latestTransitionParam;
        return last ? std::dynamic_pointer_cast<Param>(last->transferParam) : nullptr;
    }
};

}  // namespace StoryPagesTest
