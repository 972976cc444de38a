/*
 * Runs the rehearsal execution, success and failure pages from a start that the dev server has
 * really answered. Play sends the start and packs the answer into a RehearsalParam. That record is
 * handed to a page, which the tests step frame by frame until it reaches a state or asks for a
 * page change. The execution page passes the same record on to the result page, and the answered
 * player data reaches LocalData::User only when a result page is left. So the player state has to
 * be chosen before Play, and changes to the answer have to be made between Play and opening the
 * page. The first tests call the result rules directly, without a page.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../media/SoundFixture.h"
#include "Animation/Animator.h"
#include "Assets/SkeletonData.h"
#include "Base/Random.h"
#include "Core/Transform.h"
#include "RehearsalPageTest.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "masterdata/records/DTOBattleSkillMain.h"
#include "media/AppliSoundManager.h"
#include "media/IAudioCtrl.h"
#include "media/ISoundAssetDelivery.h"
#include "media/MarrowGenerator.h"
#include "media/SoundManager.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/BattleMainPlay.h"
#include "pages/rehearsal/RehearsalExecuteCutinAnimationController.h"
#include "pages/rehearsal/RehearsalExecuteOpeningAnimationController.h"
#include "pages/rehearsal/RehearsalExecuteScene.h"
#include "pages/rehearsal/RehearsalExecuteSceneAnimation.h"
#include "pages/rehearsal/RehearsalFailedScene.h"
#include "pages/rehearsal/RehearsalResultRules.h"
#include "pages/rehearsal/RehearsalSuccessScene.h"
#include "pages/rehearsal/RehearsalSuccessSceneAnimation.h"
#include "pages/rehearsal/RehearsalTemplates.h"
#include "scene/params/RehearsalParam.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/story/LoveStoryPopup.h"

namespace {

using namespace Page::Rehearsal;
using RehearsalTest::RehearsalPageTest;
using SceneChangeParam::RehearsalParam;
namespace Rules = Page::Rehearsal::ResultRules;

// The split key "1" is the one the server also sends with a fired skill, as the two-skill test
// below checks.
Logic::Battle::BattleSkillList Skill(int id, const std::string& name) {
    Logic::Battle::BattleSkillList skill;
    skill.splitKey = std::string("1");
    skill.id = id;
    skill.name = name;
    return skill;
}

// The playback and result pages over loopback: a real start answer from the dev server, the
// pages opened from their bundles' templates.
class RehearsalPlaybackTest : public RehearsalPageTest {
protected:
    // Every playback bundle is present by default. A test that wants one missing erases it before
    // it opens the page.
    void SetUp() override {
        RehearsalPageTest::SetUp();
        AddPlaybackBundles();
    }
    // The named player, past the tutorial on the server too: the answers carry its tutorial time.
    void UsePlayer(const std::string& state) {
        // The player is chosen first because the tutorial time is then set for playerId. A test
        // that needs a player still in the tutorial has to undo this afterwards, on the server and
        // in LocalData::User.
        RehearsalPageTest::UsePlayer(state);
        api.SetTutorialAt(playerId, "2026-01-01 10:00:00");
    }
    void TearDown() override {
        // A test may install a random source that captures its own local variables by reference.
        // Left in place, it would be called by a later test after those variables are gone.
        Engine::Random::Reset();
        RehearsalPageTest::TearDown();
    }

    // The wait is part of opening, so callers can read the figures and controllers that loading
    // creates. A page that never shows is reported but still returned; null means that it did not
    // open at all.
    RehearsalExecuteScene* OpenExecute(std::shared_ptr<RehearsalParam> param) {
        auto* page = Open<RehearsalExecuteScene>(RehearsalExecuteScene::PAGE, std::move(param));
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 1200)) << "never shown";
        }
        return page;
    }
    // Root is the scene class expected under the page name. As with OpenExecute, null means only
    // that the page did not open, and a load that takes more than 1200 frames is a reported
    // failure.
    template <class Root>
    Root* OpenResult(const std::string& name, std::shared_ptr<RehearsalParam> param) {
        auto* page = Open<Root>(name, std::move(param));
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 1200)) << name << " never shown";
        }
        return page;
    }
    // Returns false when the named page was not requested within the given frames. The tests count
    // 60 frames to a second, so the default of 3000 allows 50 seconds for a whole animation.
    bool WaitChange(const std::string& name, int frames = 3000) {
        return StepUntil([&] { return ChangedTo() == name; }, frames);
    }
};

// ---- the plain rules ----

TEST_F(RehearsalPlaybackTest, SkillListReadsOnlyAFirstEntryThatHasAList) {
    // The cases go one level deeper each time: no skill field, a field with no entries, one
    // default entry without a list, and one entry whose list holds two skills. Only the last
    // yields any, and a null battle has to be accepted as well.
    Logic::Battle none;
    Logic::Battle empty;
    empty.Skill.emplace();
    Logic::Battle noList;
    noList.Skill.emplace(1);
    Logic::Battle two;
    two.Skill.emplace(1);
    two.Skill->front().list = std::vector{Skill(1, "a"), Skill(2, "b")};
    const struct {
        const Logic::Battle* battle;
        std::size_t skills;
    } cases[] = {{nullptr, 0}, {&none, 0}, {&empty, 0}, {&noList, 0}, {&two, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Rules::SkillList(c.battle).size(), c.skills);
    // No result counts as lost, never as a win.
    EXPECT_FALSE(Rules::IsWin(&none));
    EXPECT_FALSE(Rules::IsWin(nullptr));
}

TEST_F(RehearsalPlaybackTest, MotionKeysFollowTheStageKindAndTheRandomDigit) {
    // The key's first digit follows the flag, 2 for false and 3 for true. The number argument
    // comes second and the verdict last, so true, 1 and false give "3_1_fail".
    EXPECT_EQ(Rules::StageMotionKey(false, 2, true), "2_2_success");
    EXPECT_EQ(Rules::StageMotionKey(true, 1, false), "3_1_fail");
    // The lowest and the highest value a 32-bit source can give must land on different digits, one
    // on 1 and the other on 2. The index wraps around, so any number of draws is served.
    std::vector<std::uint32_t> draws{0u, 0xFFFFFFFFu};
    std::size_t next = 0;
    Engine::Random::SetSource([&] { return draws[next++ % draws.size()]; });
    const std::string first = Rules::SupportMotionKey("4_cheer_");
    const std::string second = Rules::SupportMotionKey("4_cheer_");
    EXPECT_NE(first, second) << "the digit comes from the random source";
    for (const auto& key : {first, second}) {
        EXPECT_TRUE(key == "4_cheer_1" || key == "4_cheer_2") << key;
        EXPECT_FALSE(Rules::RehearsalMotion(key).empty()) << key << " has a motion row";
    }
}

TEST_F(RehearsalPlaybackTest, SkillVoicesSkipCharactersWithoutAVoiceAndUseTheStageKindsSheet) {
    DTO::DTOBattleSkillMain row;
    row.charaId1 = 2;
    row.voice1 = "a";
    row.charaId2 = 3;  // no voice: never chosen
    row.charaId3 = 0;
    row.voice3 = "orphan";  // no character: never chosen
    row.charaId4 = 12;
    row.voice4 = "d";
    // Of the four slots only those with both a character and a voice pass, which leaves 2 with "a"
    // and 12 with "d", in slot order. The sheet name pads the character to two digits, so 2
    // becomes "02", and ends in "normal" for event id 0 and in "event" for event id 1.
    const auto main = Rules::SkillVoiceCandidates(0, row);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0], (Rules::Cue{"04_rehearsal02_normal", "a"}));
    EXPECT_EQ(main[1], (Rules::Cue{"04_rehearsal12_normal", "d"}));
    EXPECT_EQ(Rules::SkillVoiceCandidates(1, row)[0].first, "04_rehearsal02_event");
    // The content's second skill of character 1 has one voiced member of three.
    for (int i = 0; i < 10; ++i) {
        // One draw could hit the voiced member by chance even if the voiceless ones were in the
        // pool, so the pick is repeated.
        const auto cue = Rules::PickSkillVoice(0, Skill(2, "x"));
        ASSERT_TRUE(cue);
        EXPECT_EQ(*cue, (Rules::Cue{"04_rehearsal03_normal", "903301"}));
    }
    // A skill that offers no candidate gives an empty result, which callers have to test before
    // reading the cue.
    EXPECT_FALSE(Rules::PickSkillVoice(0, Skill(99, "none")));
}

TEST_F(RehearsalPlaybackTest, SupportingFiguresShowEachOtherCharacterOnceWithoutGaps) {
    auto card = [](int masterId) {
        auto made = std::make_shared<Card>();
        made->masterId = masterId;
        return made;
    };
    // Characters 1, 2, 3, 1, 2: the lead and two others.
    const auto some = Rules::SupportingCards({card(1001), card(2001), nullptr, card(1003), card(3001)});
    // The first card is the lead, character 1. The empty slot and the lead's second card, 1003,
    // are passed over, so 2001 and 3001 move up next to each other in team order.
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0]->masterId, 2001);
    EXPECT_EQ(some[1]->masterId, 3001);
    // Different cards of the lead's own character do not count as company, so a team made of
    // character 1 alone has no supporting figures.
    EXPECT_TRUE(Rules::SupportingCards({card(1001), card(1002), card(1003), nullptr, card(1001)}).empty());
}

TEST_F(RehearsalPlaybackTest, TheLaterWaitingSpecialIsTheOneAnnounced) {
    // Type 2 makes a raid special, and status 0 means that it is still waiting. Master and stage
    // id are 10 plus the raid's id, so a route that mixes up the two kinds of id shows at once.
    auto raid = [](int id, int typeId, int status) {
        auto made = std::make_shared<Logic::Raid>();
        made->id = id;
        made->eventId = 1;
        made->masterId = 10 + id;
        made->status = status;
        made->_stageMaster.id = 10 + id;
        made->_stageMaster.typeId = typeId;
        return made;
    };
    User user;
    user.Battle = std::make_shared<User::UserBattle>();
    user.Battle->Event = std::make_shared<User::UserBattleMain>();
    // Raids 1 and 3 are special and waiting, and the later one wins. Raid 2 is of the ordinary
    // type, and raid 4, though later still, has status 1.
    user.Battle->Event->Raid =
        User::List<Logic::Raid>{raid(1, 2, 0), raid(2, 1, 0), raid(3, 2, 0), raid(4, 2, 1)};
    Logic::Raid eventWin = *raid(9, 1, 1);
    EXPECT_EQ(Rules::ComingSpecialRehearsal(eventWin, &user).id, 3);
    Logic::Raid specialWin = *raid(9, 2, 1);
    EXPECT_EQ(Rules::ComingSpecialRehearsal(specialWin, &user).id, 0) << "a special won brings none";
    // A main stage win has event id 0 and so looks for no special. "None" is a raid with id 0, not
    // a null, and a missing user gives the same.
    Logic::Raid mainWin{};
    EXPECT_EQ(Rules::ComingSpecialRehearsal(mainWin, &user).id, 0);
    EXPECT_EQ(Rules::ComingSpecialRehearsal(eventWin, nullptr).id, 0);

    using Kind = Rules::SuccessRoute::Kind;
    const auto coming = *raid(3, 2, 0);
    // The tutorial goes before everything else, even a coming special. A main win returns to the
    // stage passed in, here 2, and an event win without a special goes to the event. With a
    // special the route is that raid's detail: raid 3 has master id 13, hence event 1 and stage
    // 13.
    const struct {
        bool tutorial;
        Logic::Raid cleared;
        Logic::Raid coming;
        Kind kind;
        int eventId, stageId;
    } routes[] = {{true, eventWin, coming, Kind::TUTORIAL, 0, 0},
                  {false, mainWin, Logic::Raid{}, Kind::DETAIL, 0, 2},
                  {false, eventWin, Logic::Raid{}, Kind::EVENT, 1, 0},
                  {false, eventWin, coming, Kind::DETAIL, 1, 13}};
    for (const auto& r : routes) {
        const auto route = Rules::SuccessLeave(r.tutorial, 0, 2, r.cleared, r.coming);
        EXPECT_EQ(route.kind, r.kind);
        EXPECT_EQ(route.eventId, r.eventId);
        EXPECT_EQ(route.stageId, r.stageId);
    }
}

TEST_F(RehearsalPlaybackTest, RewardsAndEventPointsShownOnTheSuccessPage) {
    auto reward = [](int reason) {
        auto made = std::make_shared<Logic::Reward>();
        made->reasonId = reason;
        return made;
    };
    // Rewards with reason 13 are left out. With 13, 27 and a null entry one reward remains, and
    // with nothing but 13 the list is empty, so no reward popup is due.
    EXPECT_TRUE(Rules::RewardsToShow({reward(13), reward(13)}).empty());
    EXPECT_EQ(Rules::RewardsToShow({reward(13), reward(27), nullptr}).size(), 1u);
    // The arguments are the points added, the base part of them and the total afterwards. The
    // bonus is 150 - 100 = 50, and the count starts from 1150 - 150 = 1000.
    const auto points = Rules::EventPointNumbers(150, 100, 1150);
    EXPECT_EQ(points.base, 100);
    EXPECT_EQ(points.bonus, 50);
    EXPECT_EQ(points.before, 1000);
}

TEST_F(RehearsalPlaybackTest, FailedNumbersAddUpToTheRaidsHpAndDropTheFraction) {
    // The remaining seconds are counted from the current time, so the clock has to be fixed before
    // the raid's end is compared with it.
    SetTime("2026-12-22 12:00:00");
    Logic::Raid raid{};
    raid.currentHp = 300;
    raid._raidMaster.id = 1;
    raid._raidMaster.hp = 1000;
    raid.escapedAt = std::string("2026-12-22 12:00:59.900");
    auto numbers = Rules::FailedNumbersOf(raid);
    // The damage shown is 1000 - 300 = 700, and what is still needed is the other 300, so the two
    // always fill the gauge. The raid ends in 59.9 seconds, which is cut to 59 and not rounded up
    // to 60.
    EXPECT_EQ(numbers.shownDamage, 700);
    EXPECT_EQ(numbers.requiredPower + numbers.shownDamage, 1000);
    EXPECT_EQ(numbers.remainingSeconds, 59);
    // The end now lies an hour in the past. The seconds stop at 0 instead of going negative, and
    // the full 1000 is needed again although 300 HP were left.
    raid.escapedAt = std::string("2026-12-22 11:00:00");
    numbers = Rules::FailedNumbersOf(raid);
    EXPECT_EQ(numbers.shownDamage, 0) << "an escaped raid shows an empty gauge";
    EXPECT_EQ(numbers.requiredPower, 1000);
    EXPECT_EQ(numbers.remainingSeconds, 0);
}

// ---- the execution page ----

struct Outcome {
    const char* player;
    int stage;
    // The page expected to follow. It also decides whether the cut-in or the failure animator has
    // to exist.
    const char* result;
};

// One test body covers a won and a lost start, so both roads are held to the same rules about
// figures, the record handed on and the data left unmerged.
class RehearsalExecuteRoadTest : public RehearsalPlaybackTest,
                                 public ::testing::WithParamInterface<Outcome> {};

TEST_P(RehearsalExecuteRoadTest, TheServersVerdictLeadsToItsResultPageOnceWithTheSameRecord) {
    UsePlayer(GetParam().player);
    auto param = Play(GetParam().stage, 1);
    ASSERT_TRUE(param->battle);
    const auto* user = LocalData::User.get();
    // Remembered before the page opens, because the answered user in the parameter may already
    // carry a new value while the local player has to keep the old one.
    const int trainingBefore = user->training;
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    auto* animation = page->_animationComponent.Get();
    ASSERT_TRUE(animation->_mainSdChara) << "the lead's figure";
    // Cards 2 to 5 show characters 2, 3, 1, 2: two supporting figures, in the first two areas.
    ASSERT_EQ(animation->_subSdCharaList.size(), 2u);
    EXPECT_EQ(animation->_subSdCharaList[0]->GetTransform()->Parent(),
              static_cast<Engine::Transform*>(animation->_subSdCharaAreaRectList[0].Get()));
    // The verdict is known from the answer before the animation starts, so only its own branch is
    // built: the cut-in for a win, the failure animator for a loss.
    EXPECT_EQ(static_cast<bool>(animation->_cutinAnimationController),
              std::string(GetParam().result) == "rehearsal/success");
    EXPECT_EQ(static_cast<bool>(animation->_failedAnimator),
              std::string(GetParam().result) == "rehearsal/failed");
    Step(10);
    Shot(std::string("rehearsal_execute_opening_") + GetParam().player);
    ASSERT_TRUE(WaitChange(GetParam().result)) << "now at " << ChangedTo();
    auto change = ChangedWith<RehearsalParam>();
    // Pointers are compared, not contents. The result page depends on the answer inside this
    // record, as nothing has been merged into the local player yet.
    EXPECT_EQ(change.get(), param.get()) << "the very record";
    EXPECT_EQ(param->changeSceneMask, "none");
    EXPECT_TRUE(page->IsFinished());
    EXPECT_EQ(LocalData::User->training, trainingBefore) << "the execution page merges nothing";
}

// One start for 1 BP is enough on stage 2 for the rehearsalOpen player. Stage 1 of rehearsalReady
// has a raid of 50000 HP that survives it.
INSTANTIATE_TEST_SUITE_P(Verdicts, RehearsalExecuteRoadTest,
                         ::testing::Values(Outcome{"rehearsalOpen", 2, "rehearsal/success"},
                                           Outcome{"rehearsalReady", 1, "rehearsal/failed"}));

TEST_F(RehearsalPlaybackTest, SkipLeadsOnceAndOnlyAfterLoading) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    // OpenExecute would wait until the page is shown, and the back key has to arrive earlier than
    // that, so the page is opened directly.
    auto* page = Open<RehearsalExecuteScene>(RehearsalExecuteScene::PAGE, param);
    ASSERT_TRUE(page);
    // Before it is shown the key does nothing.
    page->OnNativeBackButton();
    EXPECT_FALSE(page->IsFinished());
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 1200));
    Step(5);
    ASSERT_TRUE(TapOn(page->_skipButton.Get()));
    // The limit is 200 frames instead of the usual 3000, as the change has to follow from the tap
    // and not from the animation running to its end.
    ASSERT_TRUE(WaitChange("rehearsal/success", 200)) << "skip leads at once";
    EXPECT_TRUE(page->IsFinished());
}

TEST_F(RehearsalPlaybackTest, TheTutorialHidesSkipAndIgnoresTheBackKey) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    // An empty tutorial time marks the local player as still in the tutorial. It is cleared after
    // Play, so the start itself was answered for a player past the tutorial, and before the page
    // opens and decides about its skip button.
    LocalData::User->tutorialAt = std::string();
    ASSERT_TRUE(LocalData::User->IsTutorial());
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->_skipButton->GetGameObject()->ActiveInHierarchy());
    Step(5);
    page->OnNativeBackButton();
    EXPECT_FALSE(page->IsFinished());
    ASSERT_TRUE(WaitChange("rehearsal/success")) << "the end of the animation still leads on";
}

// The page object still opens without a record. It has nothing to play, so it asks for the home
// page by itself.
TEST_F(RehearsalPlaybackTest, WithoutAParameterThePageGoesHome) {
    auto* page = Open<RehearsalExecuteScene>(RehearsalExecuteScene::PAGE, nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(StepUntil([] { return ChangedTo() == "mypage"; }, 300));
}

TEST_F(RehearsalPlaybackTest, TwoFiredSkillsPlayTheirSegmentsInOrder) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    // Team 1's lead is character 1 with characters 2, 3, 1 and 2 behind: the server fires both of
    // the character's skills, one per category.
    const auto fired = Rules::SkillList(param->battle.get());
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].id, 1);
    EXPECT_EQ(fired[1].id, 2);
    EXPECT_EQ(fired[1].splitKey.value_or(""), "1");
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    auto* opening = page->_animationComponent->_openingAnimationController.Get();
    ASSERT_TRUE(opening);
    // Team 1 holds 1001 and 1003 of character 1, 2001 and 2003 of 2, 3001 of 3: five pictures, one each.
    EXPECT_EQ(opening->_cardSpriteList.size(), 5u);
    // The voice list runs parallel to the fired skills, one entry for each. An entry can be empty
    // when a skill has no voice, so it is tested before it is read.
    ASSERT_EQ(opening->_skillVoiceCueList.size(), 2u);
    ASSERT_TRUE(opening->_skillVoiceCueList[1]);
    EXPECT_EQ(opening->_skillVoiceCueList[1]->second, "903301") << "the voiceless member is never chosen";
    std::vector<std::string> events;
    std::vector<std::string> names;
    std::vector<int> cardNums;
    auto* animator = opening->_animator.Get();
    // The handlers go in as soon as the page is shown, before the title ends, so the very first
    // EndCheck is recorded. The name is captured by value because the loop variable changes, while
    // the lists are shared by reference.
    for (const char* name :
         {RehearsalExecuteOpeningAnimationController::END_CHECK_EVENT,
          RehearsalExecuteOpeningAnimationController::CHANGE_SKILL_EVENT,
          RehearsalExecuteOpeningAnimationController::SKILL_VOICE_EVENT,
          RehearsalExecuteOpeningAnimationController::MARROW_ACTION_EVENT, AnimationController::END_EVENT})
        animator->AddEventHandler(name, [&, name, opening] {
            events.emplace_back(name);
            if (std::string(name) == RehearsalExecuteOpeningAnimationController::CHANGE_SKILL_EVENT) {
                names.push_back(opening->_skillNameText->GetText());
                cardNums.push_back(animator->GetInteger("card_num"));
            }
        });
    ASSERT_TRUE(
        StepUntil([&] { return !events.empty() && events.back() == AnimationController::END_EVENT; }, 600));
    // A check comes before each segment and once more after the last. Two skills therefore give
    // three checks, and the third finds no skill left and lets the animation end.
    const std::vector<std::string> expected{"EndCheck", "ChangeSkill", "SkillVoice", "MarrowAction",
                                            "EndCheck", "ChangeSkill", "SkillVoice", "MarrowAction",
                                            "EndCheck", "AnimationEnd"};
    EXPECT_EQ(events, expected);
    // The handlers run before the controller's own: the names seen are the previous segment's.
    EXPECT_EQ(cardNums, (std::vector<int>{2, 3}));
    // The ending leaves the last segment's text in place, so the second skill's name is still
    // there after AnimationEnd.
    EXPECT_EQ(opening->_skillNameText->GetText(), "ステージの輝き");
    EXPECT_TRUE(animator->GetBool("end"));
    // The third member's slot shows the second card of character 2.
    EXPECT_TRUE(opening->_subMemberCardImageList[2]->GetSprite());
    (void)names;
}

TEST_F(RehearsalPlaybackTest, WithoutSkillsTheFirstCheckEndsTheOpening) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    // The skills are taken out of the answer before the page reads it, which leaves a battle with
    // a verdict but nothing to announce.
    param->battle->Skill.reset();
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    auto* opening = page->_animationComponent->_openingAnimationController.Get();
    ASSERT_TRUE(opening);
    // The first EndCheck comes when the title is over. The title's seconds times 60 give the
    // frames up to it, and five more let the animator take the flag in.
    Step(static_cast<int>(OPENING_TITLE_SECONDS * 60) + 5);
    EXPECT_TRUE(opening->_animator->GetBool("end"));
    // The index has not moved because no segment was started.
    EXPECT_EQ(opening->_currentSkillIndex, 0);
}

TEST_F(RehearsalPlaybackTest, AMissingFigureBundleStillReachesTheResult) {
    UsePlayer("rehearsalReady");
    // The bundle has to be gone before the page loads. The figure then stays null, but the page
    // must still finish loading and play through to its result.
    bundles.bundles.erase("initial/sdchara/basesd/rehearsal_sd");
    auto param = Play(1, 1);
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->_animationComponent->_mainSdChara);
    ASSERT_TRUE(WaitChange("rehearsal/failed"));
}

// ---- the cut-in gate ----

TEST_F(RehearsalPlaybackTest, TheCutinEndsWithItsClipWhenNoVoiceCanPlay) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    auto* page = OpenExecute(param);
    ASSERT_TRUE(page);
    auto* cutin = page->_animationComponent->_cutinAnimationController.Get();
    ASSERT_TRUE(cutin);
    // The sheet is named after the lead, character 1, and the main stage kind. Both names are
    // filled in even though nothing can be played here.
    EXPECT_EQ(cutin->_voiceCueSheetName, "04_rehearsal01_normal");
    EXPECT_EQ(cutin->_voiceCueName, "901312");
    EXPECT_EQ(cutin->_serifText->GetText(), "いくよ、みんな！\n最高のステージにしよう！");
    // No sound manager here: the preload fails and the voice counts as ended with the line.
    EXPECT_FALSE(cutin->_isVoicePreloadSuccess);
    // The cut-in exists as soon as the page is shown but stays inactive until its turn, so its
    // becoming active marks the start.
    ASSERT_TRUE(StepUntil([&] { return cutin->GetGameObject()->ActiveSelf(); }, 1200))
        << "the cut-in never started";
    Shot("rehearsal_execute_cutin");
    ASSERT_TRUE(WaitChange("rehearsal/success"));
}

// A voice as the sound layer hands it over: playable or not, ended when the test says.
class FakeVoice : public Zelvin::Game::Sound::IAudioCtrl {
public:
    // The test changes these two flags while the cut-in holds the control, which makes the voice's
    // end fall on a chosen frame.
    bool playable = true;
    bool ended = false;
    [[nodiscard]] bool IsPlayable() const override { return playable; }
    [[nodiscard]] bool IsPlaying() const override { return playable && !ended; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsStop() const override { return ended; }
    [[nodiscard]] bool IsPlayEnd() const override { return ended; }
    void Play(bool) override {}
    [[nodiscard]] Engine::GameObject* attatchedObj() const override { return nullptr; }
    // A stopped voice looks the same as one that has run out: both IsStop and IsPlayEnd turn true
    // and IsPlaying turns false.
    void Stop(bool) override { ended = true; }
    void Resume() override {}
    void Pause() override {}
    void SetVolume(float) override {}
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override { return nullptr; }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override {
        return std::nullopt;
    }
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override { return nullptr; }
};

// The cut-in ends once both its clip and its voice have: a voice longer than the clip holds the
// end, a shorter one changes nothing, and a voice that never started counts as ended.
TEST_F(RehearsalPlaybackTest, TheCutinWaitsForBothItsClipAndItsVoice) {
    // The whole page template is created only to reach the cut-in prefab it refers to. The cut-ins
    // under test are separate instances of that prefab, one for each case.
    auto* root = Engine::Instantiate(REHEARSAL_EXECUTE_TEMPLATE, canvas->GetTransform());
    ASSERT_TRUE(root);
    auto* prefab = root->GetComponent<RehearsalExecuteSceneAnimation>()->_cutinAnimationPrefab.Get();
    ASSERT_TRUE(prefab);
    // NONE hands over no control at all. UNPLAYABLE hands over one that says it cannot play,
    // although its ended flag is false, so the gate must not wait for that flag.
    enum class Voice { LONGER, SHORTER, NONE, UNPLAYABLE };
    const struct {
        const char* what;
        Voice voice;
    } cases[] = {{"longer than the clip", Voice::LONGER},
                 {"shorter than the clip", Voice::SHORTER},
                 {"no control", Voice::NONE},
                 {"not playable", Voice::UNPLAYABLE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = Engine::Instantiate(prefab, canvas->GetTransform());
        auto* cutin = made->GetComponent<RehearsalExecuteCutinAnimationController>();
        int ended = 0;
        // The callback counts its calls instead of setting a flag, so an end reported twice does
        // not go unnoticed.
        cutin->AnimationStart([&] { ++ended; }, false, false);
        // The clip's own events come from the test here.
        cutin->AnimationPause(true);
        Step(1);
        auto voice = std::make_shared<FakeVoice>();
        voice->playable = c.voice != Voice::UNPLAYABLE;
        // Takes the place of the sound layer's report. It comes after AnimationStart, so the
        // cut-in is already running when it learns about its voice.
        cutin->OnVoiceStarted(c.voice == Voice::NONE ? nullptr : voice);
        // Here the voice ends first. Its end alone must not finish the cut-in, because the clip
        // has not reported yet.
        if (c.voice == Voice::SHORTER) {
            voice->ended = true;
            Step(2);
            EXPECT_EQ(ended, 0) << "the clip still runs";
        }
        // Plays the part of the clip's end event. With the longer voice the count stays 0 for 30
        // frames and becomes 1 once the voice has ended. In the other three cases nothing is left
        // to wait for, so the count is 1 without another frame.
        cutin->AnimationEnd();
        if (c.voice == Voice::LONGER) {
            Step(30);
            EXPECT_EQ(ended, 0) << "the voice still speaks";
            voice->ended = true;
            Step(2);
        }
        EXPECT_EQ(ended, 1);
        Step(5);
        EXPECT_EQ(ended, 1) << "once";
        Engine::Object::Destroy(made);
    }
}

// The same gate with the sound layer running: each lead's sheet on stage 2 as the download folder
// holds it.
class RunningSoundCutinTest : public RehearsalPlaybackTest {
protected:
    // The files are written first, then the delivery that reads them is installed, and only then
    // is the sound manager started.
    void SetUp() override {
        RehearsalPlaybackTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path audio = fs::path(downloads.String()) / "raw" / "audio";
        SoundTest::WriteConfig(audio);
        // Character 1 gets a voice of three seconds and character 2 one of half a second. The
        // sheet of character 3 holds a different cue from the one asked for, and character 4 has
        // no sheet at all, so loading and finding the cue can fail separately.
        SoundTest::WriteSheet(audio, "04_rehearsal01_normal", {{"901312", "VOICE", false, 3.0}});
        SoundTest::WriteSheet(audio, "04_rehearsal02_normal", {{"902312", "VOICE", false, 0.5}});
        SoundTest::WriteSheet(audio, "04_rehearsal03_normal", {{"903999", "VOICE", false, 0.5}});
        delivery = std::make_shared<Zelvin::Game::Sound::FolderSoundAssetDelivery>(downloads.String());
        Zelvin::Game::Sound::ISoundAssetDelivery::Install(delivery);
        int started = 0;
        // Both callbacks raise the same counter, so the wait ends whichever of them is called. The
        // check of IsInitialized then tells whether the start succeeded.
        Zelvin::Game::Sound::SoundManager::Instance()->Initialize(
            nullptr, false, [&] { ++started; }, [&] { ++started; }, "");
        ASSERT_TRUE(StepUntil([&] { return started > 0; }, 600));
        ASSERT_TRUE(Zelvin::Game::Sound::SoundManager::Instance()->IsInitialized());
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        // The sound manager was started directly above, so the flags that the layer on top of it
        // goes by are set by hand.
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
    }
    // The managers are shared by the whole process, and other tests rely on finding no sound
    // layer. The delivery is removed only after the resources are released, and both steps come
    // before the download folder goes away with the fixture.
    void TearDown() override {
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        Zelvin::Game::Sound::SoundManager::Instance()->ReleaseALLResources(true);
        Zelvin::Game::Sound::ISoundAssetDelivery::Install(nullptr);
        RehearsalPlaybackTest::TearDown();
    }
    TestSupport::TempDir downloads;
    std::shared_ptr<Zelvin::Game::Sound::FolderSoundAssetDelivery> delivery;
};

// The cut-in waits for its clip and its voice, whichever ends later; a cue the sheet lacks and a
// sheet that does not load end it with the clip.
TEST_F(RunningSoundCutinTest, TheCutinEndsWithTheLaterOfItsClipAndItsVoice) {
    auto* root = Engine::Instantiate(REHEARSAL_EXECUTE_TEMPLATE, canvas->GetTransform());
    ASSERT_TRUE(root);
    auto* prefab = root->GetComponent<RehearsalExecuteSceneAnimation>()->_cutinAnimationPrefab.Get();
    ASSERT_TRUE(prefab);
    // The event id is left alone, so the raid counts as a main stage and the cut-in looks for the
    // "normal" sheets written in SetUp.
    Logic::Raid raid;
    raid.masterId = 2;
    const int clipFrames = static_cast<int>(CUTIN_SECONDS * 60);
    // The voice starts at the fraction CUTIN_SERIF_AT of the clip. Three seconds are 180 frames
    // from there, which reaches past the clip's end, while half a second is 30 frames and does
    // not. A missing cue or sheet leaves the clip's length alone.
    const struct {
        const char* what;
        int charaId;
        bool loaded;
        int endFrame;
    } cases[] = {
        {"a voice of 3.0 s outlasts the clip", 1, true,
         static_cast<int>((CUTIN_SECONDS * CUTIN_SERIF_AT + 3.0f) * 60)},
        {"a voice of 0.5 s ends within it", 2, true, clipFrames},
        {"the sheet lacks the cue", 3, true, clipFrames},
        {"the sheet is not there", 4, false, clipFrames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = Engine::Instantiate(prefab, canvas->GetTransform());
        auto* cutin = made->GetComponent<RehearsalExecuteCutinAnimationController>();
        bool ready = false;
        // The callback comes when the sheet has loaded and also when it could not be loaded;
        // otherwise the page would wait forever for the fourth character. Which of the two it was
        // is read from the preload flag. A sheet that merely lacks the cue counts as loaded.
        cutin->SetData(raid, c.charaId, 1001, [&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 600)) << "the sheet never answered";
        EXPECT_EQ(cutin->_isVoicePreloadSuccess, c.loaded);
        int ended = 0;
        int frames = 0;
        cutin->AnimationStart([&] { ++ended; }, false, false);
        // The frames are counted one by one to measure the length. The limit of 600 turns a cut-in
        // that never ends into a failed check instead of an endless loop.
        while (ended == 0 && frames < 600) {
            Step(1);
            ++frames;
        }
        ASSERT_EQ(ended, 1) << "the cut-in hung";
        // Eight frames, about 0.13 seconds, leave room for the voice to start and be noticed as
        // ended slightly off the computed frame.
        EXPECT_NEAR(frames, c.endFrame, 8);
        Step(30);
        EXPECT_EQ(ended, 1) << "once";
        Engine::Object::Destroy(made);
        Step(1);
    }
    Engine::Object::Destroy(root);
}

// ---- the success page ----

class RehearsalSuccessTest : public RehearsalPlaybackTest {
protected:
    // The parameter is handed back through the reference because the tests take their expected
    // values from its answered user, which the page has not merged yet.
    RehearsalSuccessScene* Won(std::shared_ptr<RehearsalParam>& param) {
        UsePlayer("rehearsalOpen");
        param = Play(2, 1);
        return OpenResult<RehearsalSuccessScene>("rehearsal/success", param);
    }
    bool TapScreen(RehearsalSuccessScene& page) { return TapOn(page._clickable.Get()); }
    // Waits for exactly this state, so a test has to follow the page in order. A state the page
    // passes through between two checks can be missed.
    bool WaitState(RehearsalSuccessScene& page, RehearsalSuccessScene::State state, int frames = 600) {
        return StepUntil([&] { return page._currentState == state; }, frames);
    }
};

TEST_F(RehearsalSuccessTest, TapByTapThroughPointsAndGaugeThenBackToTheDetail) {
    std::shared_ptr<RehearsalParam> param;
    auto* page = Won(param);
    ASSERT_TRUE(page);
    // The old value comes from the local player and the new one from the answer. With 100 held and
    // 130 answered, the page shows "+30" and "130 pt".
    const int before = LocalData::User->training;
    const int after = param->user->training;
    ASSERT_GT(after, before);
    EXPECT_EQ(page->_mainCharaId, 1);
    EXPECT_EQ(page->_conciergeMaster.kind, 1);
    auto* animation = page->_animationComponent.Get();
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_TRAINING_POINT_UP));
    EXPECT_EQ(animation->_upPointText->GetText(), "+" + std::to_string(after - before));
    EXPECT_EQ(animation->_trainingPointText->GetText(), std::to_string(after) + " pt");
    EXPECT_TRUE(page->_touchScreenImage->ActiveSelf());
    Shot("rehearsal_success_training");
    EXPECT_EQ(LocalData::User->training, before) << "nothing merged before leaving";

    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_LOVE_GAUGE_UP));
    // The player had no record of character 1: the gauge starts from nothing.
    EXPECT_EQ(page->_oldChara.experience, 0);
    EXPECT_EQ(animation->_upPointText->GetText(), "+" + std::to_string(page->_newChara.experience));
    Shot("rehearsal_success_love_gauge");
    Step(15);
    ASSERT_TRUE(TapScreen(*page));
    // The level did not rise (no story); stage 2's first clear pays its goal reward.
    EXPECT_EQ(page->_newChara.Level(), page->_oldChara.Level());
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 600)) << "the reward popup";
    EXPECT_EQ(TestSupport::OpenPopups().front().title, RehearsalSuccessScene::REWARD_TITLE);
    EXPECT_EQ(page->_currentState, RehearsalSuccessScene::State::POPUP);
    Step(30);
    Shot("rehearsal_success_rewards");
    EXPECT_FALSE(page->IsFinished());
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(WaitChange("rehearsal/detail", 600));
    auto next = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stageId, 2);
    EXPECT_EQ(next->eventId, 0);
    EXPECT_EQ(LocalData::User->training, after) << "merged on leaving";
    page->OnNativeBackButton();
    EXPECT_EQ(LocalData::User->training, after) << "merged once";
}

TEST_F(RehearsalSuccessTest, AnAnswerWithoutPointsShowsPlusZero) {
    UsePlayer("rehearsalOpen");
    auto param = Play(2, 1);
    // A plain difference would be negative here: with 100 points held it would come to -100. The
    // page has to show a rise of 0 and keep the held total.
    param->user->training = 0;
    auto* page = OpenResult<RehearsalSuccessScene>("rehearsal/success", param);
    ASSERT_TRUE(page);
    const int before = LocalData::User->training;
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_TRAINING_POINT_UP));
    EXPECT_EQ(page->_animationComponent->_upPointText->GetText(), "+0");
    EXPECT_EQ(page->_animationComponent->_trainingPointText->GetText(), std::to_string(before) + " pt");
}

TEST_F(RehearsalSuccessTest, TheBackKeyDuringTheFirstAnimationLeavesAtOnceAndStillMerges) {
    std::shared_ptr<RehearsalParam> param;
    auto* page = Won(param);
    ASSERT_TRUE(page);
    // The back key is meant to hit the first animation, so the state is checked first. From there
    // it passes over the taps and popups still to come, and the merge happens within the call
    // itself, before the page change arrives.
    EXPECT_EQ(page->_currentState, RehearsalSuccessScene::State::ANIMATION);
    page->OnNativeBackButton();
    EXPECT_TRUE(page->IsFinished());
    EXPECT_EQ(LocalData::User->training, param->user->training);
    ASSERT_TRUE(WaitChange("rehearsal/detail", 300)) << ChangedTo();
}

// An event win: its line, the event points, then the specials the server brought up with it
// (two, with the psyllium): the later one is announced and opened.
TEST_F(RehearsalSuccessTest, AnEventWinCountsItsPointsAndAnnouncesTheLaterSpecialTheServerBroughtUp) {
    UsePlayer("rehearsalEvent");
    SetBp(3);
    // The arguments are stage 1, 3 BP, team 1, event 1 and the psyllium. An event id above 0 makes
    // Play send the event request instead of the main one.
    auto param = Play(1, 3, 1, 1, true);
    ASSERT_TRUE(Rules::IsWin(param->battle.get())) << "the event raid's 500 fall";
    ASSERT_TRUE(param->user->Battle && param->user->Battle->Event && param->user->Battle->Event->Raid);
    const auto& answered = *param->user->Battle->Event->Raid;
    ASSERT_EQ(answered.size(), 3u) << "the won raid and two specials";
    EXPECT_TRUE(answered[1]->IsSpecialRehearsal());
    EXPECT_TRUE(answered[2]->IsSpecialRehearsal());
    // The last raid in the answer is the later of the two specials. Its id is kept to show that
    // the page did not settle for the first one it found.
    const int later = answered[2]->id;
    auto* page = OpenResult<RehearsalSuccessScene>("rehearsal/success", param);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_conciergeMaster.kind, 3);
    EXPECT_EQ(page->_charaVoiceQueSheetName, "04_rehearsal01_event");
    EXPECT_EQ(page->_comingSpecialRehearsal.id, later);
    ASSERT_TRUE(page->_animationComponent->HasSpecialNotice());
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_TRAINING_POINT_UP));
    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_LOVE_GAUGE_UP));
    Step(15);
    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(StepUntil([] { return !Engine::FindObjectsOfType<ReceiveEventPointPopup>().empty(); }, 120));
    EXPECT_EQ(page->_currentState, RehearsalSuccessScene::State::POPUP);
    Step(30);
    Shot("rehearsal_success_event_points");
    auto* popup = Engine::FindObjectsOfType<ReceiveEventPointPopup>().front();
    const int added = Rules::AddedEventPoint(param->battle.get());
    ASSERT_GT(added, 0);
    EXPECT_EQ(popup->_baseAddPointText->GetText().find('-'), std::string::npos);
    // Its tap target shows once its count-ups are over.
    ASSERT_TRUE(StepUntil([&] { return popup->_clickable->GetGameObject()->ActiveInHierarchy(); }, 600));
    ASSERT_TRUE(TapOn(popup->_clickable.Get()));
    // Any reward popup closes with OK; then the band of the coming special.
    for (int i = 0;
         i < 3 && page->_currentState != RehearsalSuccessScene::State::AFTER_SPECIAL_REHEARSAL_COMING; ++i) {
        StepUntil(
            [&] {
                return !TestSupport::OpenPopups().empty() ||
                       page->_currentState == RehearsalSuccessScene::State::AFTER_SPECIAL_REHEARSAL_COMING;
            },
            300);
        if (!TestSupport::OpenPopups().empty()) TestSupport::PressButton("OK");
    }
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_SPECIAL_REHEARSAL_COMING));
    Shot("rehearsal_success_special_notice");
    EXPECT_FLOAT_EQ(page->_touchScreenImage->GetTransform()->AsRect()->AnchoredPosition().x, 0.0f);
    Step(15);
    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(WaitChange("rehearsal/detail", 300));
    auto next = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(next);
    // The next page is the special's own detail, on stage 3, not that of stage 1 which was just
    // won.
    EXPECT_EQ(next->eventId, 1);
    EXPECT_EQ(next->stageId, 3);
}

TEST_F(RehearsalSuccessTest, ALoveLevelRiseOpensTheStoryPopupOnce) {
    std::shared_ptr<RehearsalParam> param;
    UsePlayer("rehearsalOpen");
    // Won is not used here because the experience in the answer has to be raised before the page
    // opens and compares the old level with the new one.
    param = Play(2, 1);
    ASSERT_FALSE(param->user->Chara.empty());
    param->user->Chara.front()->experience = 400;  // rank 5 opens its story
    auto* page = OpenResult<RehearsalSuccessScene>("rehearsal/success", param);
    ASSERT_TRUE(page);
    ASSERT_GT(page->_newChara.Level(), page->_oldChara.Level());
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_TRAINING_POINT_UP));
    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(WaitState(*page, RehearsalSuccessScene::State::AFTER_LOVE_GAUGE_UP, 1200));
    Step(15);
    ASSERT_TRUE(TapScreen(*page));
    ASSERT_TRUE(
        StepUntil([] { return !Engine::FindObjectsOfType<Components::LoveStoryPopup>().empty(); }, 120));
    EXPECT_EQ(page->_currentState, RehearsalSuccessScene::State::POPUP);
    Step(40);
    Shot("rehearsal_success_love_story");
    // The popup reads the stored character: nothing merged yet.
    EXPECT_NE(LocalData::User->FindChara(page->_mainCharaId)
                  ? LocalData::User->FindChara(page->_mainCharaId)->experience
                  : 0,
              400);
    // The back key also leaves from the popup state, without the story popup having been answered.
    page->OnNativeBackButton();
    EXPECT_TRUE(page->IsFinished());
    ASSERT_TRUE(WaitChange("rehearsal/detail", 300));
}

TEST_F(RehearsalSuccessTest, WithoutAParameterThePageGoesHome) {
    auto* page = Open<RehearsalSuccessScene>("rehearsal/success", nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(StepUntil([] { return ChangedTo() == "mypage"; }, 300));
}

// ---- the failure page ----

TEST_F(RehearsalPlaybackTest, AFailureShowsThePowerStillNeededAndTheTimeLeft) {
    UsePlayer("rehearsalReady");
    auto param = Play(1, 1);
    ASSERT_FALSE(Rules::IsWin(param->battle.get()));
    auto* page = OpenResult<RehearsalFailedScene>("rehearsal/failed", param);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_conciergeMaster.kind, 2);
    EXPECT_EQ(page->_charaVoiceQueSheetName, "04_rehearsal01_normal");
    EXPECT_FALSE(page->_uiArea->ActiveSelf()) << "hidden while the animation runs";
    ASSERT_TRUE(StepUntil(
        [&] { return page->_currentState == RehearsalFailedScene::State::AFTER_FAILED_ANIMATION; }, 600));
    Step(5);
    const auto numbers = Rules::FailedNumbersOf(page->_resultRaid);
    EXPECT_GT(numbers.shownDamage, 0);
    // The test works out the same numbers from the raid the page holds. Of 50000 HP, a shown
    // damage of 1200 would leave 48800 as the power still needed.
    EXPECT_EQ(page->_requiredGallanPowerText->GetText(), std::to_string(numbers.hp - numbers.shownDamage));
    EXPECT_EQ(numbers.hp, 50000);
    EXPECT_NE(page->_remainingTimeText->_timeText->GetText(), "00:00:00");
    Shot("rehearsal_failed_result");
    // A player without a current raid on the stage gets one with id 0 instead of a null. The raid
    // the start created is so far known only to the answer.
    EXPECT_EQ(LocalData::User->GetCurrentRehearsalRaid(0, 1)->id, 0) << "nothing merged yet";
    ASSERT_TRUE(TapOn(page->_clickable.Get()));
    ASSERT_TRUE(WaitChange("rehearsal/detail", 300));
    auto next = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stageId, 1);
    EXPECT_EQ(LocalData::User->GetCurrentRehearsalRaid(0, 1)->currentHp, page->_resultRaid.currentHp)
        << "the damaged raid merged on leaving";
}

// A lost event rehearsal (forced on the server, whatever the team deals): the kind-4 line on the
// event sheet, the event raid's numbers, and back to that raid's detail.
TEST_F(RehearsalPlaybackTest, AnEventFailureSpeaksTheEventLineAndLeadsBackToItsRaid) {
    UsePlayer("rehearsalEvent");
    // The outcome has to be set before Play, as the server decides the verdict while it answers
    // the start. The list has one entry for the one start that follows.
    api.ForceRehearsalOutcomes(playerId, {false});
    auto param = Play(1, 1, 1, 1);
    ASSERT_FALSE(Rules::IsWin(param->battle.get()));
    auto* page = OpenResult<RehearsalFailedScene>("rehearsal/failed", param);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_conciergeMaster.kind, 4);
    EXPECT_EQ(page->_charaVoiceQueSheetName, "04_rehearsal01_event");
    EXPECT_EQ(page->_resultRaid.eventId, 1);
    ASSERT_TRUE(StepUntil(
        [&] { return page->_currentState == RehearsalFailedScene::State::AFTER_FAILED_ANIMATION; }, 600));
    const auto numbers = Rules::FailedNumbersOf(page->_resultRaid);
    // The 700 HP belong to the event's raid. Main stage 1 has the same stage id but a raid of
    // 50000, so this shows that the page looks at the event id too.
    EXPECT_EQ(numbers.hp, 700);
    EXPECT_EQ(page->_requiredGallanPowerText->GetText(), std::to_string(numbers.hp - numbers.shownDamage));
    Step(15);
    ASSERT_TRUE(TapOn(page->_clickable.Get()));
    ASSERT_TRUE(WaitChange("rehearsal/detail", 300));
    auto next = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->eventId, 1);
    EXPECT_EQ(next->stageId, 1);
}

TEST_F(RehearsalPlaybackTest, AFailureWithoutTheRaidInTheAnswerUsesTheHeldOne) {
    UsePlayer("rehearsalOpen");
    auto param = Play(1, 1);
    // Without battle data in the answer the page has to fall back on the raid the local player
    // holds for main stage 1. The failure page is opened directly, so the verdict of this start
    // does not matter.
    param->user->Battle.reset();
    auto* page = OpenResult<RehearsalFailedScene>("rehearsal/failed", param);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_resultRaid.masterId, 1);
    EXPECT_EQ(page->_resultRaid.eventId, 0);
}

TEST_F(RehearsalPlaybackTest, AFailureInTheTutorialGoesToTheTutorialHome) {
    UsePlayer("rehearsalReady");
    // Undoes the tutorial time that UsePlayer has just set. It has to come before Play, so that
    // the answer also describes a player still in the tutorial.
    api.SetTutorialAt(playerId, "");
    auto param = Play(1, 1);
    LocalData::User->tutorialAt = std::string();
    auto* page = OpenResult<RehearsalFailedScene>("rehearsal/failed", param);
    ASSERT_TRUE(page);
    page->OnNativeBackButton();
    // A player past the tutorial would go back to the stage's detail from here.
    ASSERT_TRUE(WaitChange("tutorial/mypage", 300));
}

}  // namespace
