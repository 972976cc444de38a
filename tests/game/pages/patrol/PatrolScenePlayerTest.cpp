/*
 * Builds the patrol page headlessly, feeds it hand-written story rows and checks which actors act,
 * when the script advances and where the character slots come to rest. The fixture creates the
 * page, Load fills the slots and has CreateSequence turn the rows into the patrolAction tree, and
 * a test then updates that tree by hand or runs frames with the timer fields set. A test that
 * swaps an actor after Load builds the tree again. The tests outside the fixture call static
 * functions with tables of input and need no page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Time/TimeSpan.h"
#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "app/Slot.h"
#include "framework/bt/BTActionParallel.h"
#include "framework/bt/BTActionSequence.h"
#include "model/User.h"
#include "pages/Features.h"
#include "pages/patrol/DiaCostPopup.h"
#include "pages/patrol/PatrolAnimationController.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolEventAction.h"
#include "pages/patrol/PatrolStageView.h"
#include "pages/patrol/PatrolTemplate.h"
#include "ui/FacadeBundles.h"
#include "ui/WidgetTemplates.h"

namespace {

using Page::Patrol::PatrolCharaController;
using Page::Patrol::PatrolController;
using Page::Patrol::PatrolEventAction;
using Page::Patrol::PatrolEventBase;
using Page::Patrol::PatrolEventData;
using Page::Patrol::PatrolEventEndAction;
using Page::Patrol::PatrolState;
using Page::Patrol::PatrolStory;

// An actor that only notes what it was given; it answers at once unless told not to.
class FakeActor : public PatrolEventBase {
public:
    std::vector<PatrolEventData> seen;
    bool answers = true;
    void StartAction(const PatrolEventData& data, Callback callback) override {
        seen.push_back(data);
        if (answers && callback) callback();
    }
};

// Sets id and message only. The background name and the slots keep the defaults of PatrolStory,
// and a slot left like that has charaId 0, which hides it.
PatrolStory Row(int id, std::string message = {}) {
    PatrolStory row;
    row.id = id;
    row.message = std::move(message);
    return row;
}

// The page template's patrol with fake background, narration and title actors; every bundle
// fails to load at once, so nothing waits on a picture.
class ScenePlayer : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
        // The handler captures this fixture, so TearDown has to uninstall it. Each request is
        // noted and then fails inside the call.
        loader = FacadeBundles::InstalledLoader().Install(
            [this](const std::string& name, FacadeBundles::Finish, FacadeBundles::Error onError) {
                loads.push_back(name);
                onError("missing " + name);
            });
        page = Engine::Instantiate(Page::Patrol::PATROL_TEMPLATE, nullptr);
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // page before destroying it.
        ASSERT_TRUE(page);
        patrol = page->GetComponent<PatrolController>();
        ASSERT_TRUE(patrol);
        bg = Engine::GameObject::Create("FakeBg")->AddComponent<FakeActor>();
        message = Engine::GameObject::Create("FakeMessage")->AddComponent<FakeActor>();
        // The title actor is the page's; a fake stands in for the narration and background.
        patrol->_bgCtrl = nullptr;
        patrol->_messageCtrl = nullptr;
    }
    void TearDown() override {
        Platform::Tween::Tweens::KillAll();
        if (page) Engine::Object::DestroyImmediate(page);
        loader.Uninstall();
        PatrolController::DestoryInstance();
        HeadlessApp::TearDown();
    }
    // Six slots as Init makes them, then the script.
    void Load(std::vector<PatrolStory> rows, bool onStart) {
        patrol->isTimeCheck = true;  // no server here: the countdown never asks
        patrol->patrolStoryList = std::move(rows);
        // Keys run from 1 to SLOT_COUNT while PatrolStory::slots counts from 0, so slots[2] of a
        // row belongs to characterList[3].
        for (int key = 1; key <= PatrolController::SLOT_COUNT; ++key) {
            auto* slot = Engine::Instantiate(patrol->_charaBase.Get(), patrol->_charaTransform.Get(), false);
            patrol->characterList[key] = slot->GetComponent<PatrolCharaController>();
        }
        patrol->CreateSequence(onStart);
    }

    Engine::GameObject* page = nullptr;
    PatrolController* patrol = nullptr;
    FakeActor* bg = nullptr;
    FakeActor* message = nullptr;
    std::vector<std::string> loads;
    FacadeBundles::Loader::Token loader;
};

TEST_F(ScenePlayer, EachRowIsOneParallelOfSixSlotsTheSceneActorsAndAnEndLeaf) {
    for (const bool onStart : {false, true}) {
        SCOPED_TRACE(onStart ? "with the title image" : "without");
        Load({Row(1), Row(2)}, onStart);
        auto* tree = patrol->patrolAction.get();
        ASSERT_EQ(tree->GetChildCount(), 3);
        for (int row = 0; row < 2; ++row) {
            auto* parallel = tree->GetChild<BTActionParallel>(row);
            ASSERT_TRUE(parallel);
            // Nine are six slots, background, narration and the row's end leaf; the title image
            // adds the tenth. The background and narration leaves are there although SetUp left
            // both actors null.
            ASSERT_EQ(parallel->GetChildCount(), onStart ? 10 : 9);
            for (int leaf = 0; leaf < parallel->GetChildCount() - 1; ++leaf)
                EXPECT_TRUE(parallel->GetChild<PatrolEventAction>(leaf));
            EXPECT_TRUE(parallel->GetChild<PatrolEventEndAction>(parallel->GetChildCount() - 1));
        }
        EXPECT_TRUE(tree->GetChild<PatrolEventEndAction>(2));
        patrol->characterList.clear();
    }
}

TEST_F(ScenePlayer, EveryActorGetsOnlyItsFieldsOfTheRow) {
    PatrolStory row = Row(4, "ナレーション");
    row.bg = "bg_school";
    // Read in order: charaId 7, expression 11, action code 2 (enter from the right), balloon text,
    // place 3. Index 2 is the third slot.
    row.slots[2] = {7, "11", 2, "やあ", 3};
    Load({row}, false);
    patrol->_bgCtrl = bg;
    patrol->_messageCtrl = message;
    // Load built its tree while both actors were null, so it is built again now that the fakes are
    // in place.
    patrol->CreateSequence(false);
    patrol->patrolAction->Update();
    ASSERT_EQ(bg->seen.size(), 1u);
    EXPECT_EQ(bg->seen[0].bg, "bg_school");
    EXPECT_EQ(bg->seen[0].id, 0) << "the background gets its picture only";
    ASSERT_EQ(message->seen.size(), 1u);
    EXPECT_EQ(message->seen[0].message, "ナレーション");
    EXPECT_TRUE(message->seen[0].bg.empty());
    auto* slot3 = patrol->characterList[3].Get();
    EXPECT_TRUE(slot3->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(patrol->characterList[1]->GetGameObject()->ActiveSelf()) << "charaId 0 hides the slot";
    EXPECT_EQ(slot3->beforePosition, 3) << "the entrance takes the row's place at once";
}

TEST_F(ScenePlayer, DepartureTicksInTheFirstFrameThenEvery1_3SecondsAndLoopsAtOnce) {
    Load({Row(1), Row(2)}, true);
    patrol->patrolState = PatrolState::DOING;
    patrol->isComplete = true;  // the countdown stays out of it; the departure loop still runs
    patrol->isStoryAuto = false;
    Step(1);
    EXPECT_EQ(patrol->Ticks(), 1) << "the first tick comes in the first frame";
    // 1.25 s stays short of the 1.3 s interval; the further 0.1 s brings the sum to 1.35 s and
    // passes it.
    RunFor(1.25);
    EXPECT_EQ(patrol->Ticks(), 1);
    RunFor(0.1);
    EXPECT_EQ(patrol->Ticks(), 2);
    ASSERT_TRUE(RunUntil([&] { return patrol->Ticks() == 3; }, 90));
    EXPECT_TRUE(patrol->patrolAction->IsFinished()) << "two rows and the end leaf";
    // Ticks starts over with the rebuilt tree, so the next frame shows 1 and not 4.
    Step(1);
    EXPECT_EQ(patrol->Ticks(), 1) << "the rebuilt loop ticks at once";
    EXPECT_EQ(patrol->patrolAction->GetChild<BTActionParallel>(0)->GetChildCount(), 9)
        << "the loop plays without the title image";
}

TEST_F(ScenePlayer, TheEmptyScriptIsOneEndLeafAndTheReturnEndsTwoTicksLater) {
    Load({}, true);
    ASSERT_EQ(patrol->patrolAction->GetChildCount(), 1);
    patrol->isComplete = true;
    patrol->isStoryAuto = true;
    // On the return the first tick waits a full interval, unlike the departure, which ticks in its
    // first frame.
    patrol->interval = PatrolController::RETURN_INTERVAL;
    patrol->timeElapsed = 0.0f;
    patrol->_storyMask->SetActive(true);
    // 2.35 s is just past the first tick at 2.3 s. That tick runs the lone end leaf, yet the story
    // stays on until the next one at 4.6 s, which falls within the following 2.3 s.
    RunFor(2.35);
    EXPECT_TRUE(patrol->patrolAction->IsFinished());
    EXPECT_TRUE(patrol->isStoryAuto);
    RunFor(2.3);
    EXPECT_FALSE(patrol->isStoryAuto) << "ended at (0 + 2) x 2.3 s";
    EXPECT_FALSE(patrol->_storyMask->ActiveSelf());
}

TEST_F(ScenePlayer, ATapPlaysTheNextRowAtOnceOnceEverySlotActedAndTheTimerGoesOn) {
    PatrolStory first = Row(1);
    // Each of the six slots gets a character, because a tap counts only once they have all acted.
    // Places run from 2 to 7.
    for (int n = 0; n < 6; ++n)
        first.slots[static_cast<std::size_t>(n)] = {n + 1, "1", 0, "", n + 2};
    PatrolStory second = first;
    second.id = 2;
    PatrolStory third = first;
    third.id = 3;
    Load({first, second, third}, true);
    patrol->isComplete = true;
    patrol->isStoryAuto = true;
    patrol->interval = PatrolController::RETURN_INTERVAL;
    patrol->timeElapsed = 0.0f;

    // Before any row no slot has acted: a tap does nothing.
    patrol->StoryNext();
    EXPECT_EQ(patrol->Ticks(), 0);
    RunFor(2.35);
    EXPECT_EQ(patrol->Ticks(), 1);
    RunFor(0.5);
    ASSERT_TRUE(patrol->IsProgress());
    patrol->StoryNext();
    EXPECT_EQ(patrol->Ticks(), 2) << "a tap plays the next row at once";
    // The timer goes on from where it was: the third row at 4.6 s, the end leaf at 6.9 s, the end
    // at 9.2 s.
    RunFor(1.8);
    EXPECT_EQ(patrol->Ticks(), 3);
    RunFor(2.3);
    EXPECT_EQ(patrol->Ticks(), 4);
    EXPECT_TRUE(patrol->patrolAction->IsFinished());
    EXPECT_TRUE(patrol->isStoryAuto);
    // By the rule of rows plus two intervals, three rows would end at (3 + 2) x 2.3 = 11.5 s. The
    // tap used up one tick early, so the end comes one interval sooner, at 9.2 s.
    RunFor(2.3);
    EXPECT_FALSE(patrol->isStoryAuto);
}

TEST_F(ScenePlayer, ASlotThatNeverActsKeepsTapsFromAdvancing) {
    PatrolStory row = Row(1);
    // Only the first slot has a character. The others keep charaId 0 and so never count as acted,
    // which leaves the tap without effect.
    row.slots[0] = {1, "1", 0, "", 5};
    Load({row, Row(2)}, false);
    patrol->isComplete = true;
    patrol->isStoryAuto = true;
    patrol->timeElapsed = 0.0f;
    patrol->interval = PatrolController::RETURN_INTERVAL;
    RunFor(2.35 + 0.5);
    ASSERT_EQ(patrol->Ticks(), 1);
    patrol->StoryNext();
    EXPECT_EQ(patrol->Ticks(), 1) << "slots 2 to 6 never acted";
}

// What one slot does with one row after another.
struct ChainCase {
    const char* what;
    PatrolStory::Slot before;
    PatrolStory::Slot row;
    float x;
    bool balloon;
};

TEST_F(ScenePlayer, TheSlotChainMovesWalksTurnsAndSpeaks) {
    // Each slot reads charaId, expression, action code, balloon text, place. Codes 1 to 4 enter
    // from the left, right, above and below, 5 and 6 leave to x -1000 and 1000, and 0 or an
    // unknown code walks. The places tested lie 90 apart around place 5: x = (place - 5) x 90, so
    // place 2 gives -270 and place 9 gives 360. Place 12 has no coordinate.
    const ChainCase cases[] = {
        {"enter from the left", {1, "1", 0, "", 5}, {1, "1", 1, "", 2}, -270.0f, false},
        {"enter from the right", {1, "1", 0, "", 5}, {1, "1", 2, "", 8}, 270.0f, false},
        {"enter from above", {1, "1", 0, "", 5}, {1, "1", 3, "", 4}, -90.0f, false},
        {"enter from below", {1, "1", 0, "", 5}, {1, "1", 4, "", 6}, 90.0f, false},
        {"leave to the left", {1, "1", 0, "", 5}, {1, "1", 5, "", 5}, -1000.0f, false},
        {"leave to the right", {1, "1", 0, "", 5}, {1, "1", 6, "", 5}, 1000.0f, false},
        {"walk to a new place", {1, "1", 0, "", 1}, {1, "1", 0, "", 9}, 360.0f, false},
        {"an unknown code walks", {1, "1", 0, "", 1}, {1, "1", 9, "", 7}, 180.0f, false},
        {"turn for a new face", {1, "1", 0, "", 5}, {1, "11", 0, "", 5}, 0.0f, false},
        {"1 after 11 does not turn", {1, "11", 0, "", 5}, {1, "1", 0, "", 5}, 0.0f, false},
        {"a balloon vibrates", {1, "1", 0, "", 5}, {1, "1", 0, "また\\nね", 5}, 0.0f, true},
        {"a place without a coordinate keeps x", {1, "1", 0, "", 5}, {1, "1", 0, "", 12}, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PatrolStory first = Row(1);
        first.slots[0] = c.before;
        PatrolStory second = Row(2);
        second.slots[0] = c.row;
        Load({first, second}, false);
        auto* slot = patrol->characterList[1].Get();
        patrol->patrolAction->Update();
        RunFor(1.2);
        ASSERT_EQ(slot->beforePosition, c.before.charaPosition);
        patrol->patrolAction->Update();
        EXPECT_EQ(slot->beforePosition, c.row.charaPosition)
            << "the row's place is the slot's once the chain first waits, or at its end";
        RunFor(1.2);
        EXPECT_NEAR(slot->GetTransform()->LocalPosition().x, c.x, 0.5f);
        EXPECT_EQ(slot->beforePosition, c.row.charaPosition);
        EXPECT_EQ(slot->emotion, c.row.charaExpression);
        EXPECT_TRUE(slot->IsFinished);
        EXPECT_EQ(slot->MsgImage->ActiveSelf(), c.balloon);
        if (c.balloon) {
            // The row holds a backslash followed by n as two characters; the balloon shows a real
            // line break.
            EXPECT_EQ(slot->MsgText->GetText(), "また\nね");
        }
        // The slots are destroyed while the map still leads to them; otherwise every case would
        // leave six more under the page.
        for (auto& [key, ref] : patrol->characterList)
            if (auto* live = ref.Get()) Engine::Object::DestroyImmediate(live->GetGameObject());
        patrol->characterList.clear();
    }
}

TEST_F(ScenePlayer, PicturesThatDoNotLoadLeaveTheSceneRunning) {
    PatrolStory row = Row(1, "テスト");
    row.bg = "bg_none";
    row.slots[0] = {3, "1", 1, "", 5};
    Load({row}, true);
    patrol->_bgCtrl = page->GetComponentInChildren<Page::Patrol::PatrolBgController>(true);
    patrol->CreateSequence(true);
    patrol->isComplete = true;
    patrol->isStoryAuto = true;
    patrol->interval = PatrolController::RETURN_INTERVAL;
    patrol->timeElapsed = 0.0f;
    // One row ends at (1 + 2) x 2.3 = 6.9 s, and 0.1 s is left over.
    RunFor(2.3 * 3 + 0.1);
    EXPECT_FALSE(patrol->isStoryAuto);
    EXPECT_NE(std::find(loads.begin(), loads.end(), "partial/textures/bg/story/bg_none"), loads.end());
    // charaId 3 with expression 1 asks for two pictures, 3_1 and 3_15, and both are asked for
    // although every load fails.
    EXPECT_NE(std::find(loads.begin(), loads.end(), "partial/textures/patrol/patrol_sd/3_1"), loads.end());
    EXPECT_NE(std::find(loads.begin(), loads.end(), "partial/textures/patrol/patrol_sd/3_15"), loads.end());
}

// Days are folded into the hours, so 1 day 2 hours shows as 26. Half a second shows as 00, and a
// negative rest shows as zero instead of negative digits.
TEST(PatrolCountdown, ShowsTotalHoursMinutesAndSecondsAndZeroOnceUp) {
    const struct {
        Engine::TimeSpan rest;
        const char* text;
    } cases[] = {
        {Engine::TimeSpan(2, 0, 0), "残り02時間00分00秒"},
        {Engine::TimeSpan(0, 59, 59), "残り00時間59分59秒"},
        {Engine::TimeSpan(1, 2, 0, 5), "残り26時間00分05秒"},
        {Engine::TimeSpan::FromSeconds(0.5), "残り00時間00分00秒"},
        {Engine::TimeSpan::FromSeconds(-30), "残り00時間00分00秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatrolController::RemainText(c.rest), c.text);
}

// DONE takes a finish, a receipt and at least one reward in the answer. A finish without all of
// these is DOING, and without a finish the state is NONE even when a receipt is present.
TEST(PatrolStateRule, FollowsTheFinishAndTheReceiptOfTheFirstStageAndTheRewards) {
    const struct {
        const char* what;
        bool stage;
        const char* finishedAt;
        const char* receivedAt;
        int rewards;
        PatrolState state;
    } cases[] = {
        {"no stage", false, "", "", 0, PatrolState::NONE},
        {"an idle stage", true, "", "", 0, PatrolState::NONE},
        {"on the way", true, "2026-12-21 12:00:00", "", 0, PatrolState::DOING},
        {"paid now", true, "2026-12-21 09:00:00", "2026-12-21 10:00:00", 2, PatrolState::DONE},
        {"received, nothing answered", true, "2026-12-21 09:00:00", "2026-12-21 10:00:00", 0,
         PatrolState::DOING},
        {"received without a finish", true, "", "2026-12-21 10:00:00", 0, PatrolState::NONE},
        {"rewards of a stage not received", true, "2026-12-21 12:00:00", "", 1, PatrolState::DOING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        API::PatrolResponse response;
        response.User = std::make_shared<::User>();
        if (c.stage) {
            auto stage = std::make_shared<Logic::PatrolStage>();
            stage->finishedAt = std::string(c.finishedAt);
            stage->receivedAt = std::string(c.receivedAt);
            response.User->Treasure->Stage.emplace({stage});
        }
        // Only the number of rewards matters, so blank ones do; 0 gives a list that is present but
        // empty.
        response.Reward.emplace(static_cast<std::size_t>(c.rewards), Logic::Reward{});
        EXPECT_EQ(PatrolController::StateOf(response), c.state);
    }
}

TEST(PatrolTexts, DurationsInWholeHoursAndTheRestAfterTheCostAsComputed) {
    // Whole hours only, with no days: 93600 s is 26 hours, and 5399 s, one second short of 1.5
    // hours, is cut down to 1.
    EXPECT_EQ(Page::Patrol::PatrolStageView::DurationText(3600), "みまわり時間 : 1時間");
    EXPECT_EQ(Page::Patrol::PatrolStageView::DurationText(93600), "みまわり時間 : 26時間");
    EXPECT_EQ(Page::Patrol::PatrolStageView::DurationText(5399), "みまわり時間 : 1時間");
    // First what is left, then the cost: 500 - 200 = 300. A result below zero is shown as it is,
    // and a cost of 0 still prints its minus sign.
    EXPECT_EQ(Page::Patrol::DiaCostPopup::CostText(500, 200), "300(-200)");
    EXPECT_EQ(Page::Patrol::DiaCostPopup::CostText(150, 300), "-150(-300)")
        << "short diamonds show below zero";
    EXPECT_EQ(Page::Patrol::DiaCostPopup::CostText(150, 0), "150(-0)");
}

// Rarities 1, 2 and 3 have a path; 0 and 4, just outside on either side, give an empty string.
TEST(PatrolAnimations, EachRarityHasItsBannerAndOthersTheBarePrefix) {
    EXPECT_EQ(Page::Patrol::PatrolAnimationController::CompletePath(1), "normal/normalpopup");
    EXPECT_EQ(Page::Patrol::PatrolAnimationController::CompletePath(2), "rare/rarepopup");
    EXPECT_EQ(Page::Patrol::PatrolAnimationController::CompletePath(3), "super_rare/super_rarepopup");
    EXPECT_EQ(Page::Patrol::PatrolAnimationController::CompletePath(0), "");
    EXPECT_EQ(Page::Patrol::PatrolAnimationController::CompletePath(4), "");
}

}  // namespace
