/*
 * Drives the rehearsal detail page through its buttons and checks what it shows, what it sends and
 * where it leads. A test prepares the player, opens the page for a stage and event, taps, lets
 * requests settle and then reads the page's fields, the request counts and the parameter of the
 * scene change. Raid and reward data must be in place before the page opens, whereas BP may be set
 * later because it is compared when the start is tapped. A successful start keeps the server's
 * answer in _nextSceneParam, and that same object goes to the next page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RehearsalPageTest.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/Deck.h"
#include "pages/rehearsal/RehearsalDetailBoostButton.h"
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalRewardListItem.h"
#include "pages/rehearsal/RehearsalRewardListPopup.h"
#include "scene/params/CardParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/RehearsalParam.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/rehearsal/GallanPowerGauge.h"

namespace {

using Page::Rehearsal::RehearsalDetailScene;
using RehearsalTest::RehearsalPageTest;
using SceneChangeParam::RehearsalParam;
using Attribute = Zelvin::Game::EnumList::AttributeType;

class RehearsalDetailTest : public RehearsalPageTest {
protected:
    // Event id 0 stands for a main raid, whose start goes to battle/main/play. With event id 1 the
    // start goes to battle/eventstory/play instead.
    static std::shared_ptr<RehearsalParam> Stage(int stageId, int eventId = 0) {
        auto param = std::make_shared<RehearsalParam>();
        param->stageId = stageId;
        param->eventId = eventId;
        return param;
    }
    // Returns null if the page could not be opened, so callers assert on it before use. A page
    // that does not finish loading within 600 steps is recorded as a failure but still returned.
    // Tests where loading is not meant to finish call Open directly.
    RehearsalDetailScene* OpenDetail(std::shared_ptr<RehearsalParam> param) {
        auto* page = Open<RehearsalDetailScene>("rehearsal/detail", std::move(param));
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600)) << "the detail never showed";
        Step(20);
        return page;
    }
    // The gauge's added value is the team's power times the selected boost, so it changes with
    // either of them.
    static std::string GaugeText(RehearsalDetailScene& page) {
        return page._gallanPowerGauge->_increasedValueText->GetText();
    }
    // The index counts from zero in the page's own list, which is filled only once the page has
    // loaded. Index 2 is the boost that costs 3 BP and multiplies by 5.
    bool TapBoost(RehearsalDetailScene& page, int index) {
        return TapOn(page._boostButtonInfoList[index].boostButton->Button());
    }
    // Reads the power of the team currently picked. The attribute is fixed to Mentality, so the
    // result matches the page only for a stage played with it, such as stage 1.
    static float Power(RehearsalDetailScene& page) {
        return page._deckSelectScroller->currentDeck().GetTotalPower(Attribute::Mentality);
    }
};

TEST_F(RehearsalDetailTest, PreviewFollowsTheTeamAndTheBoostAgainstTheRaidsHp) {
    auto* page = OpenDetail(Stage(1));
    ASSERT_TRUE(page);
    // Stage 1 is played with Mentality: team 1 is labelled with it.
    EXPECT_EQ(page->_deckNumber->GetText(), "チーム1");
    EXPECT_EQ(page->_deckName->GetText(), "心チーム");
    EXPECT_EQ(page->_deckPowerAttribute->GetText(), "心");
    // Taken from the team data and not written as a number, so the expectations below hold for
    // whatever cards the player has. It must be above zero, or the boosted and plain values would
    // be equal.
    const float power = Power(*page);
    ASSERT_GT(power, 0.0f);
    EXPECT_EQ(page->_deckPowerNum->GetText(), Page::Rehearsal::DetailRules::DeckPowerText(power));
    // No raid under way at level 50: full hp, nothing done yet, no countdown.
    EXPECT_EQ(page->_gallanPowerGauge->_maxValueText->GetText(), "50000");
    EXPECT_EQ(page->_remainingTimeText->_timeText->GetText(), "--:--:--");
    // The first boost leaves the power as it is, and the fraction is cut off, not rounded.
    EXPECT_EQ(GaugeText(*page), std::to_string(static_cast<int>(power)));
    // The boosts of the content file, the first one selected.
    ASSERT_EQ(page->_boostButtonInfoList.size(), 3u);
    EXPECT_EQ(page->_boostButtonInfoList[2].consumingBp, 3);
    EXPECT_EQ(page->_boostButtonInfoList[2].boostValue, 5);
    EXPECT_TRUE(page->_boostButtonInfoList[0].boostButton->IsSelected());

    ASSERT_TRUE(TapBoost(*page, 2));
    Step(12);
    EXPECT_TRUE(page->_boostButtonInfoList[2].boostButton->IsSelected());
    EXPECT_FALSE(page->_boostButtonInfoList[0].boostButton->IsSelected());
    // The product is formed before the fraction is cut: a power of 1000.5 would read 5002, not
    // 5000.
    EXPECT_EQ(GaugeText(*page), std::to_string(static_cast<int>(5.0f * power)));
    Shot("rehearsal_detail_boost3");
}

// The slider shows damage done, not hp left: (1000 - 400) / 1000 = 0.6.
TEST_F(RehearsalDetailTest, ARunningRaidStartsFromItsDamageAndCountsDown) {
    UsePlayer("rehearsalOpen");
    auto* page = OpenDetail(Stage(2));
    ASSERT_TRUE(page);
    // Stage 2's level 1 raid has 400 of 1000 hp left.
    EXPECT_FLOAT_EQ(page->_gallanPowerGauge->_currentValueSlider->Value(), 0.6f);
    // The dashes are what a stage without a raid under way shows, so any other text means a time
    // was set.
    EXPECT_NE(page->_remainingTimeText->_timeText->GetText(), "--:--:--");
    Shot("rehearsal_detail_main");
}

TEST_F(RehearsalDetailTest, StartIsCheckedBeforeAnythingIsSent) {
    auto* page = OpenDetail(Stage(1));
    ASSERT_TRUE(page);
    auto* picker = page->_deckSelectScroller.Get();
    // Team 4 has no card in its first slot.
    picker->JumpToDataIndex(3, false);
    EXPECT_EQ(page->_deckNumber->GetText(), "チーム4");
    ASSERT_TRUE(TapOn(page->StartButton()));
    Step(20);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().text, RehearsalDetailScene::NOT_FULL);
    // The popup is closed before the next part, which taps the page's own buttons again.
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);

    // BP short of the boost's cost: the recovery popup, nothing sent.
    picker->JumpToDataIndex(0, false);
    // One short of the 3 BP that the boost at index 2 costs. Team 1 is picked again first, so the
    // incomplete team can no longer be what stops the start.
    SetBp(2);
    ASSERT_TRUE(TapBoost(*page, 2));
    ASSERT_TRUE(TapOn(page->StartButton()));
    Settle();
    EXPECT_EQ(Count("battle/main/play"), 0);
    // The flag must stay down after a failed check; once set, it would make later taps on the
    // start be ignored.
    EXPECT_FALSE(page->_isStartedRehearsal);
}

TEST_F(RehearsalDetailTest, BpEqualToTheCostStartsOnceAndHandsTheAnswerToTheExecutionPage) {
    auto* page = OpenDetail(Stage(1));
    ASSERT_TRUE(page);
    // Exactly the cost of the boost at index 2: having as much as is needed is enough, and only
    // less is turned away.
    SetBp(3);
    ASSERT_TRUE(TapBoost(*page, 2));
    ASSERT_TRUE(TapOn(page->StartButton()));
    // A second tap while the answer is on its way is ignored.
    ASSERT_TRUE(TapOn(page->StartButton()));
    Settle();
    EXPECT_EQ(Count("battle/main/play"), 1);
    // Set only when the answer has arrived. It carries both the request as posted and the user and
    // battle data that came back.
    ASSERT_TRUE(page->_nextSceneParam);
    const auto& next = *page->_nextSceneParam;
    EXPECT_EQ(next.stageId, 1);
    EXPECT_EQ(next.eventId, 0);
    ASSERT_TRUE(next.battleMainPlayPost);
    EXPECT_EQ(next.battleMainPlayPost->battlePoint, 3);
    EXPECT_EQ(next.battleMainPlayPost->deckNo, 1);
    // Empty for this main stage with no raid under way; the start of a special raid carries a time
    // here.
    EXPECT_EQ(next.battleMainPlayPost->escapedAt, "");
    EXPECT_TRUE(next.user);
    EXPECT_TRUE(next.battle);
    Step(40);
    Shot("rehearsal_detail_door");
    // The page change comes some time after the answer, so it is waited for on its own and not
    // expected right after Settle.
    EXPECT_TRUE(StepUntil([] { return ChangedWith<RehearsalParam>() != nullptr; }, 600));
    auto change = ChangedWith<RehearsalParam>();
    ASSERT_TRUE(change);
    // Compares addresses: the next page receives the very object filled from the answer, not
    // another one with equal values.
    EXPECT_EQ(change.get(), page->_nextSceneParam.get());
    EXPECT_EQ(Count("battle/main/play"), 1) << "the start was sent once";
}

TEST_F(RehearsalDetailTest, WithoutAStageTheErrorLeadsHome) {
    auto* page = Open<RehearsalDetailScene>("rehearsal/detail", nullptr);
    ASSERT_TRUE(page);
    Step(20);
    // With no stage to show the page still counts as loaded. Closing the error is what leads on to
    // mypage.
    EXPECT_TRUE(page->isLoadingFinish());
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front().text, "リハーサルが見つかりません");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(5);
    EXPECT_EQ(PageName(), "mypage");
}

// Open goals come first in rising order of value, received ones last, and of the clear goals only
// the next one not yet received is listed. On stage 2 with nothing received that is goal 4, while
// 5 and 6 are left out. Once 4 is received, 5 takes its place and 4 moves to the end, giving 1, 2,
// 5, 3, 4.
TEST_F(RehearsalDetailTest, RewardListKeepsOnlyTheNextClearGoalAndPutsReceivedOnesLast) {
    struct Case {
        const char* what;
        int stageId, wins;
        std::vector<int> received;
        std::vector<int> ids;
    };
    // Stage 1: Level 1 (1), 2 (2), 10 (4), 30 (5), 50 (6) and a row of another kind (3). Stage 2: Level
    // 1 (1), 2 (2), the other kind (3), Clear 1 (4), 10 (5), 30 (6); a clear of condition 1 and value 1
    // sorts before the other kind's value 5000.
    for (const Case& c : {Case{"levels, none received", 1, 0, {}, {1, 2, 4, 5, 6, 3}},
                          Case{"levels, sixty wins", 1, 60, {1}, {2, 4, 5, 6, 3, 1}},
                          Case{"clears, none received", 2, 0, {}, {1, 2, 4, 3}},
                          Case{"clears, the first received", 2, 1, {4}, {1, 2, 5, 3, 4}}}) {
        SCOPED_TRACE(c.what);
        UsePlayer("rehearsalOpen", [&](QuestTest::Json& user) {
            auto& stages = user["Battle"]["Main"]["Stage"];
            // The wins of the case go to the stage being tested, while the other keeps a fixed
            // count: 50 for stage 1, 0 for stage 2. A nextLevel of 51 means that level 50 is
            // cleared.
            stages = QuestTest::Json::array({{{"id", 1},
                                              {"masterId", 1},
                                              {"nextLevel", 51},
                                              {"battleCount", 60},
                                              {"winCount", c.stageId == 1 ? c.wins : 50},
                                              {"eventId", 0}},
                                             {{"id", 2},
                                              {"masterId", 2},
                                              {"nextLevel", 1},
                                              {"battleCount", c.wins},
                                              {"winCount", c.stageId == 2 ? c.wins : 0},
                                              {"eventId", 0}}});
            // One row for each received goal, tied to the goal by masterId and to the tested stage
            // by stageId. An empty list leaves all goals open.
            auto rows = QuestTest::Json::array();
            for (int id : c.received)
                rows.push_back({{"id", id},
                                {"stageId", c.stageId},
                                {"masterId", id},
                                {"receivedAt", "2026-12-01 10:00:00"},
                                {"eventId", 0}});
            user["Battle"]["Main"]["Reward"] = rows;
        });
        auto* page = OpenDetail(Stage(c.stageId));
        ASSERT_TRUE(page);
        ASSERT_TRUE(TapOn(page->_rewardInfoButton));
        Step(30);
        auto* popup = Engine::FindObjectOfType<Page::Rehearsal::RehearsalRewardListPopup>();
        ASSERT_TRUE(popup);
        std::vector<int> ids;
        for (const auto& row : popup->_rehearsalRewardList)
            ids.push_back(row.id);
        EXPECT_EQ(ids, c.ids);
        // Only the second case has sixty wins. Its expected order is 2, 4, 5, 6, 3, 1, so index 3
        // is goal 6, the one for Level 50.
        if (c.wins == 60) {
            // The cleared level is capped at 50: the Level 50 goal reads 1/1.
            const auto& level50 = popup->_rehearsalRewardList[3];
            ASSERT_EQ(level50.condition, 50);
            const auto progress =
                Page::Rehearsal::RehearsalRewardListItem::ProgressOf(0, 1, level50, *LocalData::User);
            EXPECT_EQ(progress.done, 1);
            EXPECT_EQ(progress.total, 1);
        }
        if (c.stageId == 2 && !c.received.empty()) Shot("rehearsal_reward_list");
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        Step(30);
        // The page is removed before the next case opens its own, so that the search by type and
        // the taps cannot meet objects of the previous round.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// The toggle starts off, so holding an item is not enough to spend it. An effect already running
// takes precedence over the item held: the third case holds one too, yet shows EFFECT_CONTINUING
// and sends nothing.
TEST_F(RehearsalDetailTest, AnEventRaidOffersThePsylliumAndSendsItOnlyWhenSwitchedOn) {
    using Status = Page::Rehearsal::RehearsalDetailPsylliumPanel::PsylliumStatus;
    struct Case {
        const char* what;
        bool inEffect;
        int held;
        bool tapToggle;
        Status status;
        bool sent;
    };
    for (const Case& c : {Case{"one held, switched on", false, 1, true, Status::SELECT, true},
                          Case{"one held, left off", false, 1, false, Status::SELECT, false},
                          Case{"already in effect", true, 1, false, Status::EFFECT_CONTINUING, false}}) {
        SCOPED_TRACE(c.what);
        UsePlayer("rehearsalEvent", [&](QuestTest::Json& user) {
            // Both values are changed in the saved player before the page opens, because the
            // panel's status is derived from the raid and the item count.
            user["Battle"]["Main"]["Raid"][0]["useSpecialEncountItem"] = c.inEffect;
            user["Item"][0]["number"] = c.held;
        });
        // The arguments are event, then stage, the reverse of Stage(stageId, eventId). The picture
        // is supplied before the page that shows it opens.
        AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalStageThumbnailPath(1, 1));
        auto* page = OpenDetail(Stage(1, 1));
        ASSERT_TRUE(page);
        auto* panel = page->_psylliumPanel.Get();
        ASSERT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(panel->psylliumStatus(), c.status);
        EXPECT_EQ(panel->_psylliumNumText->GetText(), std::to_string(c.held));
        EXPECT_FALSE(page->_rewardInfoButton->GetGameObject()->ActiveSelf()) << "no reward list for an event";
        EXPECT_TRUE(page->_cancelEventRehearsalButtonArea->ActiveSelf());
        if (c.tapToggle) {
            ASSERT_TRUE(TapOn(panel->_psylliumToggleButon));
            EXPECT_TRUE(panel->isPsylliumToggleOn());
            Shot("rehearsal_detail_event_psyllium");
        }
        ASSERT_TRUE(TapOn(page->StartButton()));
        Settle();
        ASSERT_TRUE(page->_nextSceneParam);
        EXPECT_EQ(page->_nextSceneParam->eventId, 1);
        EXPECT_EQ(page->_nextSceneParam->battleMainPlayPost->useSpecialEncountItem, c.sent);
        EXPECT_EQ(Count("battle/eventstory/play"), 1);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
        // Calls add up over the whole test, so without this the second case would count two plays
        // where one is expected.
        api.ClearCalls();
    }
}

// The special an event win brought up on the server opens as its own raid: full hp, its time
// counting, the psyllium locked; its start is the special's and sends no psyllium.
TEST_F(RehearsalDetailTest, ASpecialAnEventWinBroughtUpOpensLockedAndStartsItself) {
    using Status = Page::Rehearsal::RehearsalDetailPsylliumPanel::PsylliumStatus;
    UsePlayer("rehearsalEvent");
    // The answer's profile carries the finished tutorial, as a player's does.
    api.SetTutorialAt(playerId, "2026-01-01 10:00:00");
    SetBp(4);
    // This win is played against the server directly, not through the page, to obtain an answer
    // holding a special raid.
    auto won = Play(1, 3, 1, 1);
    ASSERT_TRUE(won->user && won->user->Battle && won->user->Battle->Event && won->user->Battle->Event->Raid);
    const auto& raids = *won->user->Battle->Event->Raid;
    ASSERT_EQ(raids.size(), 2u) << "the won raid and one special";
    // The won raid comes first and the special second. Its id and stage are read from the answer,
    // since the server chooses them.
    const int specialId = raids[1]->id;
    const int specialStage = raids[1]->masterId;
    // The page looks for raids in the local player data, so the answer has to be merged before
    // opening; otherwise the special would not be found.
    LocalData::User->UpdateValue(won->user);
    // Drops the play that brought up the special, so the count at the end covers only the start
    // made from the page.
    api.ClearCalls();
    AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalStageThumbnailPath(1, specialStage));
    auto* page = OpenDetail(Stage(specialStage, 1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_raid.id, specialId);
    EXPECT_TRUE(page->_raid.IsSpecialRehearsal());
    EXPECT_GT(page->_remainingTime.TotalSeconds(), 0.0);
    EXPECT_NE(page->_remainingTimeText->_timeText->GetText(), "--:--:--");
    EXPECT_EQ(page->_psylliumPanel->psylliumStatus(), Status::SPECIAL_REHEARSAL_LOCKED);
    Shot("rehearsal_detail_special");
    ASSERT_TRUE(TapOn(page->StartButton()));
    Settle();
    ASSERT_TRUE(page->_nextSceneParam);
    const auto& post = *page->_nextSceneParam->battleMainPlayPost;
    EXPECT_EQ(post.masterId, specialStage);
    EXPECT_EQ(post.eventId, 1);
    // The locked panel gives no way to switch the psyllium on, so the start must go out without
    // it.
    EXPECT_FALSE(post.useSpecialEncountItem);
    EXPECT_FALSE(post.escapedAt.empty()) << "the special's own time";
    EXPECT_EQ(Count("battle/eventstory/play"), 1);
    EXPECT_TRUE(page->_nextSceneParam->battle && page->_nextSceneParam->battle->Result);
}

// This player has no raid open for event 1. The page then changes scene while still loading, which
// is why it is opened directly and not through OpenDetail, whose wait would run out.
TEST_F(RehearsalDetailTest, AnEventWithoutAnOpenRaidSendsThePlayerToItsQuestList) {
    AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalStageThumbnailPath(1, 1));
    auto* page = Open<RehearsalDetailScene>("rehearsal/detail", Stage(1, 1));
    ASSERT_TRUE(page);
    Step(5);
    EXPECT_FALSE(page->isLoadingFinish());
    auto param = ChangedWith<SceneChangeParam::QuestParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->eventId, 1);
    EXPECT_EQ(param->chapterId, 1);
    EXPECT_EQ(param->questType, Zelvin::Game::EnumList::QuestType::EVENT);
}

TEST_F(RehearsalDetailTest, AStartRefusedByTheServerMayBeTriedAgainOnceItsErrorIsClosed) {
    auto* page = OpenDetail(Stage(1));
    ASSERT_TRUE(page);
    // The refusal applies to one call only: the later start reaches the server normally without
    // anything being taken back.
    api.InjectResult("battle/main/play", 10001, "そのリハーサルはありません");
    ASSERT_TRUE(TapOn(page->StartButton()));
    ASSERT_TRUE(TapOn(page->StartButton()));
    Settle();
    Step(20);
    EXPECT_EQ(Count("battle/main/play"), 1) << "the second tap waited for the answer";
    // A refused start leaves no parameter behind, so there is nothing to go on to the next page
    // with.
    EXPECT_FALSE(page->_nextSceneParam);
    ASSERT_FALSE(TestSupport::OpenPopups().empty());
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    // Closing the error lowers the flag that made the second tap be ignored, and the start can be
    // tapped again. The count then rises from 1 to 2.
    EXPECT_FALSE(page->_isStartedRehearsal);
    ASSERT_TRUE(TapOn(page->StartButton()));
    Settle();
    EXPECT_EQ(Count("battle/main/play"), 2);
    EXPECT_TRUE(page->_nextSceneParam);
}

TEST_F(RehearsalDetailTest, TheEditButtonOpensTheTeamEditorOnTheTeamShown) {
    auto* page = OpenDetail(Stage(1));
    ASSERT_TRUE(page);
    // Positions count from zero and team numbers from one, so index 2 is the team with deckNo 3.
    page->_deckSelectScroller->JumpToDataIndex(2, false);
    ASSERT_TRUE(TapOn(page->_deckEditButton));
    Step(2);
    auto param = ChangedWith<SceneChangeParam::CardParam>();
    ASSERT_TRUE(param);
    ASSERT_TRUE(param->Deck);
    EXPECT_EQ(param->Deck->deckNo, 3);
    EXPECT_EQ(param->DeckType, Zelvin::Game::EnumList::DeckType::REHEARSAL);
    EXPECT_EQ(param->PageType, SceneChangeParam::CardParam::ViewType::EDIT);
    EXPECT_EQ(param->hideSceneType, Zelvin::Game::Scene::HideSceneType::DISABLE);
}

}  // namespace
