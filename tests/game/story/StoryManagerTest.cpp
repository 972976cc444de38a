/*
 * Plays small CSV scripts through StoryManager with recording controllers in place of real ones,
 * and checks the order of rows and actions, jumps, going back, load errors and leaving.
 * RegisterRoot sets up a template with two such controllers, "a" and "b", and Play loads and
 * starts a script on it. The controllers and the test bodies meet in the global stage: actions
 * write to its log, take the jump request from it and leave their finish callback there for Tap.
 * So the stage must be filled and the template registered before Play.
 */
#include "story/StoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "story/AppliSkipTargetController.h"
#include "story/CustomActionController.h"
#include "story/StoryRoot.h"

namespace {

using Zelvin::Game::Story::AppliSkipTargetController;
using Zelvin::Game::Story::CustomActionController;
using Zelvin::Game::Story::IStoryAction;
using Zelvin::Game::Story::StoryManager;
using Zelvin::Game::Story::StoryRoot;

// How an action reports that it is done: inside the call itself, two frames later, when the test
// calls Tap, or twice in a row.
enum class Finish { AtOnce, AfterTwoFrames, OnTap, Twice };

// What the test template's controllers do; set by each test before the load.
struct Stage {
    std::vector<std::string> log;
    // The finish callback of the action that waits for a tap. There is one slot, so only one of
    // the controllers may use OnTap in a test.
    IStoryAction::OnFinish pendingTap;
    int jumpFrom = -1;  // the row whose first action asks for the jump
    int jumpTo = -1;
};
// Global because the controllers are built inside the template, out of the test's reach. SetUp
// replaces it before each test, and tests that loop over cases replace it again for each case.
Stage stage;

// Logs "<tag><row>" for every action it performs.
class RecordingController : public CustomActionController<int> {
public:
    std::string tag;
    Finish finish = Finish::AtOnce;
    bool onlyMessageRows = false;
    bool lateLoadError = false;

    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTO::DTODefaultStory& row) override {
        // Returning null means that this controller takes no part in the row, so the row can
        // finish without it.
        if (onlyMessageRows && row.message.empty()) return nullptr;
        // The row's id is the action's whole parameter; it comes back as the number in the log
        // entries.
        return MakeAction(row.id);
    }
    Engine::Routine PrefareResources(OnError onError) override {
        // The handler is moved into the coroutine, which keeps it alive for the error reported a
        // frame later.
        return lateLoadError ? LateError(std::move(onError)) : Nothing(std::move(onError));
    }
    Engine::Routine Action(int param, OnFinish onFinish) override {
        return Play(this, param, std::move(onFinish));
    }

private:
    // The co_return is what makes this empty body a coroutine that can be returned as a Routine.
    static Engine::Routine Nothing(OnError) { co_return; }
    // A picture that fails a frame later, after the load call has returned.
    static Engine::Routine LateError(OnError onError) {
        co_await Engine::NextFrame{};
        onError("ResourceLoad Error : late");
    }
    // Static, with everything passed by value, so that the coroutine's frame holds its own
    // reference and callback while it is suspended.
    static Engine::Routine Play(Engine::ObjectRef<RecordingController> self, int row, OnFinish onFinish) {
        stage.log.push_back(self->tag + std::to_string(row));
        if (row == stage.jumpFrom && self->tag == "a") {
            // Cleared before the jump is asked for, so it happens once. With a jump from row 1 to
            // row 1, the second pass of row 1 would otherwise jump again without end.
            stage.jumpFrom = -1;
            // Asked for while the row is still running: "a" has not finished yet and "b" has still
            // to act.
            StoryManager::Instance()->MoveToStoryID(stage.jumpTo);
        }
        switch (self->finish) {
            case Finish::AtOnce:
                onFinish();
                break;
            case Finish::Twice:
                onFinish();
                onFinish();
                break;
            case Finish::AfterTwoFrames:
                co_await Engine::NextFrame{};
                co_await Engine::NextFrame{};
                stage.log.push_back(self->tag + std::to_string(row) + " done");
                onFinish();
                break;
            case Finish::OnTap:
                // The coroutine ends here but the action stays open, because nothing has called
                // its finish. The row waits until Tap does.
                stage.pendingTap = onFinish;
                break;
        }
    }
};

constexpr const char* ROOT_TEMPLATE = "test/story/root";

// Several tests fill this by position, as in {a, b, bOnlyMessageRows, withSkipTarget,
// aOnlyMessageRows}. A new field therefore belongs at the end, or those lists would set the wrong
// options.
struct RootSetup {
    Finish a = Finish::AtOnce;
    Finish b = Finish::AtOnce;
    bool bOnlyMessageRows = false;
    bool withSkipTarget = false;
    bool aOnlyMessageRows = false;
    bool lateLoadError = false;
};

class StoryManagerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        stage = Stage{};
    }
    void TearDown() override {
        Engine::Templates::Unregister(ROOT_TEMPLATE);
        HeadlessApp::TearDown();
    }

    static void RegisterRoot(RootSetup setup) {
        // The setup is captured by value because the template runs later, during the load, when
        // the caller's argument is gone.
        Engine::Templates::Register(ROOT_TEMPLATE, [setup](Engine::GameObject& go) {
            auto* root = go.AddComponent<StoryRoot>();
            if (setup.withSkipTarget)
                root->controllerBases.emplace_back(go.AddComponent<AppliSkipTargetController>());
            auto* a = go.AddComponent<RecordingController>();
            a->tag = "a";
            a->finish = setup.a;
            a->onlyMessageRows = setup.aOnlyMessageRows;
            a->lateLoadError = setup.lateLoadError;
            auto* b = go.AddComponent<RecordingController>();
            b->tag = "b";
            b->finish = setup.b;
            b->onlyMessageRows = setup.bOnlyMessageRows;
            // The order of this list is the order in which the controllers act on a row, which is
            // why the logs read a1 before b1.
            root->controllerBases.emplace_back(a);
            root->controllerBases.emplace_back(b);
        });
    }

    // Loads and starts; `ended` turns true at the story's end.
    static void Play(const std::string& script, bool& ended, std::vector<std::string>* errors = nullptr) {
        bool loaded = false;
        StoryManager::Instance()->LoadStoryFromPrefab(
            "1", script, ROOT_TEMPLATE, [&loaded] { loaded = true; },
            [errors](const std::string& text) {
                // Without a list the text is dropped; a failed load then shows up as the wait for
                // loaded running out.
                if (errors) errors->push_back(text);
            });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
        // The callback keeps a reference to ended, so the caller's variable has to live for as
        // long as the story can still finish.
        ASSERT_TRUE(StoryManager::Instance()->StartStory([&ended] { ended = true; }));
    }
    static void Tap() {
        // Taken out of the slot before the call, since finishing a row can start the next action,
        // which puts its own callback there.
        auto tap = std::move(stage.pendingTap);
        ASSERT_TRUE(tap) << "no action waits for a tap";
        tap();
    }
};

// No frame is stepped after the start, so three rows with two actions each run to the end inside
// StartStory, and the end callback has fired by the time Play returns.
TEST_F(StoryManagerTest, InstantActionsPlayToTheEndWithinOneFrame) {
    RegisterRoot({});
    bool ended = false;
    Play("id,message\n1,x\n2,y\n3,z\n", ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(stage.log, (std::vector<std::string>{"a1", "b1", "a2", "b2", "a3", "b3"}));
    EXPECT_EQ(StoryManager::Instance()->ActionCount(), 0U);
}

// A script without rows still loads and starts; its end is reported during the start itself.
TEST_F(StoryManagerTest, HeaderOnlyScriptEndsAtOnce) {
    RegisterRoot({});
    bool ended = false;
    Play("id,message\n", ended);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(stage.log.empty());
}

TEST_F(StoryManagerTest, JumpWaitsForTheEndOfItsRowAndFollowsIds) {
    // Row 2 has no text, so only "a" acts on it; rows follow file order, jumps follow ids.
    const std::string script = "id,message\n1,x\n2,\n4,w\n3,z\n";
    // The file order is 1, 2, 4, 3. A jump to 3 lands on the last row and passes over 2 and 4. An
    // unknown id such as 99 is ignored, which gives the same log as a jump to the next row. In all
    // cases "b1 done" comes before the jump takes effect, although "a" asked for it at the start
    // of the row.
    struct Case {
        int jumpTo;
        std::vector<std::string> log;
    } cases[] = {
        {3, {"a1", "b1", "b1 done", "a3", "b3", "b3 done"}},
        {2, {"a1", "b1", "b1 done", "a2", "a4", "b4", "b4 done", "a3", "b3", "b3 done"}},
        {99, {"a1", "b1", "b1 done", "a2", "a4", "b4", "b4 done", "a3", "b3", "b3 done"}},
        {1,
         {"a1", "b1", "b1 done", "a1", "b1", "b1 done", "a2", "a4", "b4", "b4 done", "a3", "b3", "b3 done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpTo);
        stage = Stage{};
        stage.jumpFrom = 1;
        stage.jumpTo = c.jumpTo;
        RegisterRoot({Finish::AtOnce, Finish::AfterTwoFrames, true, false});
        bool ended = false;
        Play(script, ended);
        ASSERT_TRUE(RunUntil([&ended] { return ended; }, 60));
        EXPECT_EQ(stage.log, c.log);
        Step();
        // Frees the template name, so that the next case can register its own setup under it.
        Engine::Templates::Unregister(ROOT_TEMPLATE);
    }
}

// Neither controller acts on row 2, as it has no text. The story goes on from the target's place
// in the file, with row 4, and not from the row that jumped, which would play row 3.
TEST_F(StoryManagerTest, AJumpToARowWithoutActionsGoesOnWithTheNextRow) {
    stage.jumpFrom = 1;
    stage.jumpTo = 2;
    RegisterRoot({Finish::AtOnce, Finish::AtOnce, true, false, true});
    bool ended = false;
    Play("id,message\n1,x\n3,z\n2,\n4,w\n", ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(stage.log, (std::vector<std::string>{"a1", "b1", "a4", "b4"}));
}

// The row has two actions. If the second finish of "a" counted as well, it would make up the two
// and row 2 would start while "b" is still waiting.
TEST_F(StoryManagerTest, ARepeatedSecondActionFinishDoesNotSkipAhead) {
    RegisterRoot({Finish::Twice, Finish::OnTap, false, false});
    bool ended = false;
    Play("id,message\n1,x\n2,y\n", ended);
    EXPECT_EQ(stage.log, (std::vector<std::string>{"a1", "b1"}));
    Tap();
    Step();
    EXPECT_EQ(stage.log, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_FALSE(ended);
    Tap();
    Step();
    EXPECT_TRUE(ended);
}

TEST_F(StoryManagerTest, GoingBackReturnsToTheLatestEarlierRowWithText) {
    // Each case taps through `played` rows (message rows wait for a tap), presses back on the
    // last one, taps it away and names the row that plays next.
    struct Case {
        const char* name;
        bool withSkipTarget;
        int backAt;  // taps before the back press
        int replayed;
    } cases[] = {
        {"back from 3 over the silent row 2", true, 2, 1},
        {"back from 4 to 3", true, 3, 3},
        {"back on the first row replays it", true, 0, 1},
        {"without a skip target any earlier row", false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage = Stage{};
        RegisterRoot({Finish::AtOnce, Finish::OnTap, false, c.withSkipTarget});
        bool ended = false;
        // Row 2 has no text; "b" waits for a tap on every row.
        Play("id,message\n1,x\n2,\n3,z\n4,w\n", ended);
        for (int i = 0; i < c.backAt; ++i) {
            Tap();
            Step();
        }
        // The press only raises the flag. The story moves when the waiting action finishes, so a
        // tap has to follow.
        StoryManager::Instance()->ReadyController()->OnClickBack();
        EXPECT_TRUE(StoryManager::Instance()->isBackNow);
        // Emptied so that the first entry names the row played after going back.
        stage.log.clear();
        Tap();
        Step();
        ASSERT_FALSE(stage.log.empty());
        EXPECT_EQ(stage.log.front(), "a" + std::to_string(c.replayed));
        EXPECT_FALSE(StoryManager::Instance()->isBackNow);
        // The story is left in the middle, so it is released here before the next case loads
        // another.
        StoryManager::Instance()->ReleaseStoryController();
        Step();
        Engine::Templates::Unregister(ROOT_TEMPLATE);
    }
}

TEST_F(StoryManagerTest, SkipTargetCountsRowsForwardAndBack) {
    RegisterRoot({Finish::AtOnce, Finish::OnTap, false, true});
    bool ended = false;
    Play("id,message\n1,x\n2,y\n3,z\n", ended);
    auto* manager = StoryManager::Instance();
    // The number runs one ahead of the row on screen: 2 while row 1 waits, and 4 two taps later,
    // while row 3 waits.
    EXPECT_EQ(manager->nowStoryID, 2);
    Tap();
    Step();
    Tap();
    Step();
    EXPECT_EQ(manager->nowStoryID, 4);
    manager->ReadyController()->OnClickBack();
    Tap();
    Step();
    // Rows passed over leave the stack; the target is pushed again as it restarts.
    EXPECT_EQ(manager->PlayStoryStack(), (std::vector<int>{1, 2}));
}

TEST_F(StoryManagerTest, BadScriptReachesTheLoadErrorOnceAndNothingStarts) {
    RegisterRoot({});
    std::vector<std::string> errors;
    bool loaded = false;
    StoryManager::Instance()->LoadStoryFromPrefab(
        "1", "id,message\n1,a\n1,b\n", ROOT_TEMPLATE, [&loaded] { loaded = true; },
        [&errors](const std::string& text) { errors.push_back(text); });
    // These frames give a late load or a second report of the same error time to show itself.
    Step(3);
    EXPECT_FALSE(loaded);
    // Rows are counted from the header as row 1, so the repeated id stands in row 3 and its first
    // use in row 2.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          R"([StoryManager.LoadStory]row 3, column 1 (id), cell "1": id 1 repeats row 2)"}));
    EXPECT_EQ(StoryManager::Instance()->ReadyController(), nullptr);
    EXPECT_FALSE(StoryManager::Instance()->StartStory([] {}));
    EXPECT_TRUE(stage.log.empty());
}

TEST_F(StoryManagerTest, ALoadErrorAfterTheLoadCallReachesItsHandlerAndTheStoryStillLoads) {
    RegisterRoot({.lateLoadError = true});
    std::vector<std::string> errors;
    bool loaded = false;
    StoryManager::Instance()->LoadStoryFromPrefab(
        "1", "id,message\n1,a\n", ROOT_TEMPLATE, [&loaded] { loaded = true; },
        [&errors](const std::string& text) { errors.push_back(text); });
    ASSERT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
    // Each stage the error passes through puts its own name in front. The list holds one entry
    // because only "a" is set up to fail, and the load is completed in spite of it.
    EXPECT_EQ(errors, (std::vector<std::string>{"[StoryManager.LoadStory][StoryManager.Initialize]["
                                                "StoryBuilder.ResourceWorkers]ResourceLoad Error : late"}));
    EXPECT_NE(StoryManager::Instance()->ReadyController(), nullptr);
}

TEST_F(StoryManagerTest, LeavingReleasesThePlayerAndRoutesOnlyOnce) {
    RegisterRoot({Finish::AtOnce, Finish::OnTap, false, false});
    auto* manager = StoryManager::Instance();
    manager->storyId = "10003";
    manager->param = std::make_shared<SceneChangeParam::StoryParam>();
    manager->param->fromScene = SceneChangeParam::StoryParam::FromScene::TOP;
    manager->param->storyId = 10003;
    bool ended = false;
    Play("id,message\n1,x\n", ended);
    // These references turn false once their object is destroyed, which a plain pointer could not
    // show.
    Engine::ObjectRef<StoryRoot> root = manager->ReadyController();
    Engine::ObjectRef<StoryManager> player = manager;
    manager->NextPage();
    // A second leave in the moment after the end (the skip confirmation, the back key) reaches a
    // fresh player with no story and routes nowhere.
    StoryManager::Instance()->NextPage();
    Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(player);
    // This is the log captured by the fixture, not the list of actions in the stage.
    EXPECT_TRUE(log.Contains("[StoryManager.NextPage] no story to leave"));
    // The waiting action went with the player: its late tap changes nothing.
    Tap();
    Step();
    EXPECT_FALSE(ended);
}

}  // namespace
