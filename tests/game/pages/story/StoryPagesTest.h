#pragma once

#include <memory>
#include <string>

#include "QuestPageTest.h"
#include "scene/SceneManager.h"
#include "scene/SceneTransitionController.h"

namespace StoryPagesTest {

// The story list and memory pages over loopback, on the content's "storyReader": chapters 1 and
// 2 open (rank 5, stages 1 to 5 cleared), chapters 3 to 5 locked; stories 101 and 102 read, 103
// unlocked and new; favourite character 3.
class StoryPagesTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        UsePlayer("storyReader");
    }
};

}  // namespace StoryPagesTest
