/*
 * Opens the result page after a made-up play and taps through it as a player would, checking the
 * order of steps and popups, the buttons and where each way out leads. Two players matter
 * throughout: LocalData::User stays as it was before the play, while InGameState holds the copy
 * with the gains, and the page shows the difference. Leaving by End, Retry or the back key merges
 * the copy into the saved player. A test therefore sets the saved values first, then calls
 * Played(), OpenResult() and mostly TapThrough(). The last fixture runs the same page inside the
 * tutorial, where the gains come from the answer to a tutorial step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Input/KeyCode.h"
#include "OpenPopups.h"
#include "QuestPageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameResultCard.h"
#include "pages/practice/InGameResultCardListItem.h"
#include "pages/practice/InGameResultChara.h"
#include "pages/practice/InGameResultCharaListItem.h"
#include "pages/practice/InGameResultController.h"
#include "pages/practice/InGameResultMission.h"
#include "pages/practice/InGameResultUser.h"
#include "pages/practice/InGameResultUserLevelUp.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/TutorialInGameResultController.h"
#include "scene/params/GameParam.h"
#include "scene/params/QuestParam.h"
#include "startup/LoginRouting.h"
#include "ui/ButtonBase.h"
#include "ui/PopupTab.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/UserLevel.h"
#include "ui/recovery/ApBpDiaRecoveryPopup.h"
#include "ui/story/LoveStoryPopup.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialTemplate.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using Json = nlohmann::ordered_json;

// The reason of a reward decides its popup: mission rewards show on main stages too, event point
// rewards only on an event stage.
constexpr int MISSION_REWARD = 26;
constexpr int EVENT_POINT_REWARD = 22;
constexpr int ITEM = 4;

Logic::Reward MakeReward(int reason, int assetId = ITEM, int referenceId = 1, int number = 1) {
    Logic::Reward reward;
    reward.assetId = assetId;
    reward.referenceId = referenceId;
    reward.assetNumber = number;
    reward.reasonId = reason;
    return reward;
}

// The result page over the state a play leaves: the saved player as before it, the play's copy
// merged with what its replies changed.
class InGameResultPageTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        // Registers the template under the bundle name of the reward popup, so that it can be
        // built without real asset bundles.
        bundles.bundles["initial/components/popup/receiveassetpopup"] = {
            std::make_shared<Engine::TemplateAsset>("receiveassetpopup",
                                                    std::string(Components::ReceiveAssetPopup::TEMPLATE))};
    }
    void TearDown() override {
        InGameState::Dispose();
        QuestPageTest::TearDown();
    }
    // The play of `stageId` with team 1 whose replies changed `after` (a partial User).
    void Played(int stageId, QuestType type, const Json& changed, std::vector<Logic::Reward> rewards = {},
                int eventId = 0) {
        // A reply carries the player's whole profile with the lists it touched.
        if (!LocalData::User->playerId || LocalData::User->playerId->empty())
            LocalData::User->playerId = playerId;
        // The reply starts as a copy of the saved player, so the values before the play have to be
        // set before this call. Each key of `changed` replaces a whole top-level value: a "Card"
        // list with two cards leaves just those two in the reply, and the merge below keeps the
        // player's other cards.
        Json after = Json::parse(LocalData::User->ToJson());
        for (const auto& [key, value] : changed.items())
            after[key] = value;
        // Drops the play of the case before, since some tests call Played() in a loop.
        InGameState::Dispose();
        auto& state = InGameState::instance();
        Logic::Stage stage;
        stage.stageId = stageId;
        stage.questType = type;
        stage.eventId = eventId;
        stage.chapterId = 1;
        state.SetData(stage, 1);
        auto partial = ::User::FromJson(after.dump());
        // A fatal assertion leaves only this function, and only a void function may use one.
        // OpenResult() returns a value, so it reports failure as nullptr and its callers assert on
        // that.
        ASSERT_TRUE(partial.Ok());
        state.MergeReply(partial.Value());
        state.reward = std::move(rewards);
    }
    InGameResultController* OpenResult() {
        auto* page = Open<InGameResultController>("game/result");
        if (!page) return nullptr;
        // The page loads over several frames, and its steps are not ready to be tapped before
        // that.
        StepUntil([&] { return page->isLoadingFinish(); }, 600);
        Settle();
        return page;
    }
    // An empty reference counts as not shown, and so does a button under an inactive parent.
    static bool Shown(const Engine::ObjectRef<ButtonBase>& button) {
        return button && button->GetGameObject()->ActiveInHierarchy();
    }
    static std::string Name(Engine::GameObject* go) { return go ? go->Name() : std::string(); }

    // What the player meets, tapping on through the steps and closing each popup with its OK,
    // until End shows: the steps by name, popups by title ("event points" for that popup).
    std::vector<std::string> TapThrough(InGameResultController& page, int frameLimit = 3000) {
        std::vector<std::string> seen;
        // A step is usually met on several rounds, first while its gauge runs and again when it
        // waits to go on. Only a change of name is noted, so each step gives one entry. Two popups
        // with the same title in a row would also become one.
        auto note = [&](const std::string& what) {
            if (seen.empty() || seen.back() != what) seen.push_back(what);
        };
        // One round is ten frames, so the default limit of 3000 allows 300 rounds, and a limit of
        // 10 allows exactly one.
        for (int frame = 0; frame < frameLimit && !Shown(page._endButton); frame += 10) {
            // Popups are looked for before the steps, because a step can still be active beneath
            // them. This popup is found by type and closed through its own clickable, the others
            // by their OK label.
            if (auto* points = Engine::FindObjectOfType<ReceiveEventPointPopup>();
                points && points->GetGameObject()->ActiveInHierarchy()) {
                note("event points");
                TapOn(points->_clickable);
            } else if (auto popups = TestSupport::OpenPopups(); !popups.empty()) {
                note(popups.back().title);
                TapLabel("OK");
            } else {
                for (auto& ref : page._queueObjectList) {
                    auto* step = ref.Get();
                    if (!step || !step->ActiveInHierarchy()) continue;
                    note(Name(step));
                    // The level-up step is tapped itself until its OK button shows, then OK is
                    // tapped. The mission step gets no tap at all: the loop waits until a popup or
                    // End follows it.
                    auto* levelUp = step->GetComponent<InGameResultUserLevelUp>();
                    if (levelUp && Shown(levelUp->_okButton))
                        TapOn(levelUp->_okButton);
                    else if (!step->GetComponent<InGameResultMission>())
                        TapObject(step);
                    // Only the first active step is handled in a round.
                    break;
                }
            }
            Step(10);
        }
        return seen;
    }
};

TEST_F(InGameResultPageTest, TheStepsThenThePopupsInOrderThenTheButtons) {
    struct Case {
        const char* name;
        int expBefore;
        int expAfter;
        QuestType type;
        int eventId;
        std::vector<Logic::Reward> rewards;
        bool tutorial;
        std::vector<std::string> expected;
        bool retry;
    };
    const std::vector<std::string> steps = {"InGameResultUser", "InGameResultCard", "InGameResultChara",
                                            "InGameResultMission"};
    // Builds the expected order: the level-up step comes second, right after the user's gauge, and
    // the popups follow all the steps.
    auto with = [&](std::vector<std::string> popups, bool levelUp) {
        auto all = steps;
        if (levelUp) all.insert(all.begin() + 1, "InGameResultUserLevelUp");
        all.insert(all.end(), popups.begin(), popups.end());
        return all;
    };
    // In these cases 700 experience is level 4, 1000 to 1100 is level 5 and 1600 is level 6. The
    // unlock popup belongs to reaching level 5, so the rise from 4 to 6 passes it once, and a play
    // that begins at 1000 does not show it.
    const Case cases[] = {
        {"a main stage without a level", 1000, 1070, QuestType::MAIN, 0, {}, false, with({}, false), true},
        {"mission rewards and the rise to level 5",
         700,
         1070,
         QuestType::MAIN,
         0,
         {MakeReward(MISSION_REWARD)},
         false,
         with({"ミッション達成報酬", "新コンテンツ解放"}, true),
         true},
        {"from level 4 to 6 the unlock shows once",
         700,
         1600,
         QuestType::MAIN,
         0,
         {},
         false,
         with({"新コンテンツ解放"}, true),
         true},
        {"a main stage shows no event popups",
         1000,
         1070,
         QuestType::MAIN,
         0,
         {MakeReward(EVENT_POINT_REWARD)},
         false,
         with({}, false),
         true},
        {"an event stage",
         1000,
         1100,
         QuestType::EVENT,
         1,
         {MakeReward(EVENT_POINT_REWARD)},
         false,
         with({"event points", "イベントポイント達成報酬"}, false),
         true},
        {"in the tutorial no Retry", 1000, 1070, QuestType::MAIN, 0, {}, true, with({}, false), false},
        {"a running event offers Retry also in the tutorial",
         1000,
         1100,
         QuestType::EVENT,
         1,
         {},
         true,
         with({"event points"}, false),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Played(), which copies the saved player and then puts expAfter over it. The
        // difference between the two is the gain shown.
        LocalData::User->experience = c.expBefore;
        // An empty tutorialAt marks the tutorial as still running. The end of the loop sets a time
        // again so that the next case starts outside it.
        if (c.tutorial) LocalData::User->tutorialAt = std::string();
        Played(1, c.type, {{"experience", c.expAfter}}, c.rewards, c.eventId);
        auto* page = OpenResult();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Shown(page->_endButton));
        EXPECT_FALSE(Shown(page->_retryButton));
        EXPECT_EQ(TapThrough(*page), c.expected);
        EXPECT_TRUE(Shown(page->_endButton));
        EXPECT_EQ(Shown(page->_retryButton), c.retry);
        // The case ends without leaving through End, so nothing is merged and the next case can
        // set its own values.
        Engine::Object::Destroy(page->GetGameObject());
        LocalData::User->tutorialAt = std::string("2026-01-01 10:00:00");
        Step(5);
    }
}

TEST_F(InGameResultPageTest, EndMergesThePlayOnceAndLeavesForTheStageListWithoutTheGameBehind) {
    struct Case {
        QuestType type;
        int stageId;
        int eventId;
    };
    for (const Case c :
         {Case{QuestType::MAIN, 2, 0}, Case{QuestType::DAILY, 111, 0}, Case{QuestType::EVENT, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Every case ends on the same page name. Without the reset, the wait for the stage list
        // could end at once on the name left by the case before.
        AppliSceneManager::Instance()->pageName.clear();
        LocalData::User->experience = 1000;
        // The prepare reply left the game as one to resume; the last reply's empty list does not
        // clear it.
        const int typeId = c.type == QuestType::DAILY ? 2 : c.type == QuestType::EVENT ? 4 : 1;
        // The quest data is grouped by kind, so the block has to match the type of the stage
        // played.
        const char* block = c.type == QuestType::DAILY   ? "Daily"
                            : c.type == QuestType::EVENT ? "Event"
                                                         : "Main";
        const Json progress = {{"id", 1},     {"questTypeId", typeId}, {"masterId", c.stageId},
                               {"deckNo", 1}, {"turnNumber", 0},       {"eventId", c.eventId}};
        // The stage and talk lists are empty while Progress names this stage, so the play's player
        // still has an interrupted stage.
        Json quest = {{block, {{"Stage", Json::array()}, {"Talk", Json::array()}}}, {"Progress", {progress}}};
        Played(c.stageId, c.type, {{"experience", 1070}, {"training", 55}, {"Quest", quest}}, {}, c.eventId);
        // Proves the premise. Without an interrupted stage here, the check after End that there is
        // none would pass for nothing.
        ASSERT_TRUE(InGameState::instance().user->GetInterruptedStageInfo());
        // Taken from the stage's master data, because Played() puts chapter 1 on every stage.
        const int chapterId = InGameState::instance().Stage().Master().chapterId;
        auto* page = OpenResult();
        ASSERT_NE(page, nullptr);
        TapThrough(*page);
        EXPECT_EQ(LocalData::User->experience, 1000) << "nothing merged while the result runs";
        ASSERT_TRUE(TapOn(page->_endButton));
        ASSERT_TRUE(StepUntil([] { return PageName() == "quest/chapter_and_stage_list"; }, 600));
        EXPECT_EQ(LocalData::User->experience, 1070);
        EXPECT_EQ(LocalData::User->training, 55);
        EXPECT_FALSE(LocalData::User->GetInterruptedStageInfo()) << "the finished stage is not one to resume";
        const auto param = ChangedWith<SceneChangeParam::QuestParam>();
        ASSERT_TRUE(param);
        EXPECT_EQ(param->questType, c.type);
        EXPECT_EQ(param->chapterId, chapterId);
        EXPECT_TRUE(param->useParamInterruptedInfo);
        EXPECT_EQ(param->eventId, c.eventId);
        EXPECT_TRUE(AppliSceneManager::Instance()->SceneParamList.empty()) << "no way back into the play";
        // The scene change has to finish before the next case opens its page.
        StepUntil([] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }, 600);
        Settle();
    }
}

TEST_F(InGameResultPageTest, RetryShortOfApOffersRecoveryAndALaterEndMergesNothingAgain) {
    // Too little for the stage, so Retry cannot start the play.
    SetAp(3);
    Played(1, QuestType::MAIN, {{"experience", 1070}});
    auto* page = OpenResult();
    ASSERT_NE(page, nullptr);
    TapThrough(*page);
    // Retry merges before it finds that the AP falls short, so the gains are already saved while
    // the page stays open.
    ASSERT_TRUE(TapOn(page->_retryButton));
    Settle();
    EXPECT_EQ(PageName(), "") << "the result stays";
    EXPECT_NE(Engine::FindObjectOfType<Components::ApBpDiaRecoveryPopup>(), nullptr)
        << "the AP recovery popup";
    EXPECT_EQ(LocalData::User->experience, 1070) << "merged at Retry";
    // Clears both kinds of popup so that nothing covers the End button tapped below.
    for (auto* popup : Engine::FindObjectsOfType<PopupTab>())
        Engine::Object::Destroy(popup->GetGameObject());
    for (auto* popup : Engine::FindObjectsOfType<Popup>())
        Engine::Object::Destroy(popup->GetGameObject());
    Step(30);
    // What reaches the saved player from elsewhere meanwhile is not overwritten by a second merge.
    LocalData::User->experience = 4321;
    // The listener is added after the value is set by hand, so it counts only what End does.
    int merges = 0;
    LocalData::User->UpdateDelegate.AddListener([&] { ++merges; });
    ASSERT_TRUE(TapOn(page->_endButton));
    EXPECT_EQ(merges, 0) << "End merges nothing again";
    ASSERT_TRUE(StepUntil([] { return PageName() == "quest/chapter_and_stage_list"; }, 600));
    // 4321 is neither the value before the play nor the play's 1070, so a second merge would show
    // up here even if it came after the tap.
    EXPECT_EQ(LocalData::User->experience, 4321);
}

TEST_F(InGameResultPageTest, RetryWithEnoughApPlaysTheStageAgainWithTheSameTeam) {
    SetAp(50);
    Played(2, QuestType::MAIN, {{"experience", 1070}});
    // Played() always uses team 1. Another number shows that Retry passes on the team of the play
    // and not a default.
    InGameState::instance()._deckNo = 3;
    auto* page = OpenResult();
    ASSERT_NE(page, nullptr);
    TapThrough(*page);
    ASSERT_TRUE(TapOn(page->_retryButton));
    ASSERT_TRUE(StepUntil([] { return PageName() == "game"; }, 600));
    const auto param = ChangedWith<SceneChangeParam::GameParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->stageId, 2);
    EXPECT_EQ(param->deckNo, 3);
    EXPECT_EQ(param->questType, QuestType::MAIN);
    EXPECT_EQ(param->chapterId, 1);
    // Retry merges the play's gains too, not only End.
    EXPECT_EQ(LocalData::User->experience, 1070);
}

TEST_F(InGameResultPageTest, TheBackKeyDuringTheStepsEndsTheResultAtOnce) {
    Played(1, QuestType::MAIN, {{"experience", 1070}});
    auto* page = OpenResult();
    ASSERT_NE(page, nullptr);
    // The first step is still on screen, so the key is pressed before any step has been tapped
    // through.
    ASSERT_TRUE(page->_queueObjectList[0]->ActiveInHierarchy());
    Engine::InputSimulator sim;
    sim.KeyPress(Engine::KeyCode::Escape);
    sim.Run();
    ASSERT_TRUE(StepUntil([] { return PageName() == "quest/chapter_and_stage_list"; }, 600));
    // The early way out keeps the gains: they are merged just as with End.
    EXPECT_EQ(LocalData::User->experience, 1070);
}

TEST_F(InGameResultPageTest, RowsShowEachGainAndOneRowPerCharacter) {
    // Cards 1 and 4 are of one character, 2 and 5 of another.
    Played(1, QuestType::MAIN,
           {{"experience", 1070},
            {"Card",
             {{{"id", 1}, {"masterId", 1001}, {"experience", 140}},
              {{"id", 4}, {"masterId", 1003}, {"experience", 1200}}}},
            {"Chara", {{{"id", 1}, {"masterId", 1}, {"experience", 35}}}}});
    auto* page = OpenResult();
    ASSERT_NE(page, nullptr);
    auto* user = page->_queueObjectList[0]->GetComponent<InGameResultUser>();
    // A step takes two taps: the first brings its gauge to the end, the second goes on to the next
    // step.
    ASSERT_TRUE(TapObject(user->GetGameObject()));  // skip the gauge
    ASSERT_TRUE(user->_completeAll);
    ASSERT_TRUE(user->_userLevel);
    // The level shown after the skip is that of the play's player, not of the saved one, which is
    // still unmerged at this point.
    EXPECT_EQ(user->_userLevel->_levelText->GetText(), std::to_string(InGameState::instance().user->Level()));
    Step(30);
    ASSERT_TRUE(TapObject(user->GetGameObject()));
    Step(5);
    // Index 1 is passed over because this play brings no new level, so the card step at index 2
    // follows the user step directly.
    auto* cards = page->_queueObjectList[2]->GetComponent<InGameResultCard>();
    ASSERT_TRUE(cards->GetGameObject()->ActiveInHierarchy());
    std::vector<std::string> gains;
    for (auto& row : cards->_cardItemList)
        gains.push_back(row->_giveExpText->GetText());
    // A row shows the difference from the saved player. Card 4 is in the reply as well, but being
    // sent does not make it a gain, so its row reads +0 like those of the cards left out of the
    // reply.
    EXPECT_EQ(gains, (std::vector<std::string>{"+140", "+0", "+0", "+0", "+0"}));
    ASSERT_TRUE(TapObject(cards->GetGameObject()));
    Step(2);
    EXPECT_TRUE(cards->_completeAll) << "a skip brings every row to its end";
    Step(30);
    ASSERT_TRUE(TapObject(cards->GetGameObject()));
    Step(5);
    auto* charas = page->_queueObjectList[3]->GetComponent<InGameResultChara>();
    ASSERT_TRUE(charas->GetGameObject()->ActiveInHierarchy());
    // Five cards make three rows: cards 1 and 4 share a character, cards 2 and 5 another, and card
    // 3 has its own.
    EXPECT_EQ(charas->_charaItemList.size(), 3u);
    EXPECT_EQ(charas->_charaItemList[0]->_giveExpText->GetText(), "+35");
    // A skip while rows are still running: the rows call back again and the step goes on.
    ASSERT_TRUE(TapObject(charas->GetGameObject()));
    // Either outcome will do: the step completes, or a love story popup opens.
    EXPECT_TRUE(StepUntil(
        [&] { return charas->_completeAll || Engine::FindObjectOfType<Components::LoveStoryPopup>(); }, 300));
}

TEST_F(InGameResultPageTest, AnEventStageWithoutItsStatusShowsNothingHeldBefore) {
    Played(1, QuestType::EVENT, {{"experience", 1070}}, {}, 1);
    auto* page = OpenResult();
    ASSERT_NE(page, nullptr);
    ReceiveEventPointPopup* popup = nullptr;
    // One round at a time, so the loop stops with the popup still open. A full TapThrough() would
    // tap it away before its texts could be read.
    for (int i = 0; i < 300 && !popup; ++i) {
        TapThrough(*page, 10);
        if (auto* found = Engine::FindObjectOfType<ReceiveEventPointPopup>();
            found && found->GetGameObject()->ActiveInHierarchy())
            popup = found;
    }
    ASSERT_NE(popup, nullptr);
    // Without a status for the event, the points held before count as zero instead of keeping the
    // popup from opening.
    EXPECT_EQ(popup->_totalPossessionPointText->GetText(), "0 pt");
    EXPECT_EQ(popup->_baseAddPointText->GetText(), "100pt") << "the stage's base points";
}

}  // namespace

namespace {

// The guided play's result: its steps run on the answer to the result step, for a player whose
// first three tutorial steps are done.
class TutorialInGameResultTest : public InGameResultPageTest {
protected:
    void SetUp() override {
        InGameResultPageTest::SetUp();
        // The server holds the player after the guided play (which sent nothing on its own).
        UsePlayer("questReady", [](Json& user) {
            // The server already has 1070 while the local player is set to 1000 below, so the 70
            // gained can only come from the server's answer.
            user["experience"] = 1070;
            user["tutorialAt"] = "";
            user["Tutorial"] = {{{"id", 1}, {"flagIntroduction", 7}, {"flagPortion", 0}}};
        });
        LocalData::User->tutorialAt = std::string();
        LocalData::User->experience = 1000;
        // The tutorial is marked as running on the server as well, so that both sides agree.
        ASSERT_TRUE(api.SetTutorialAt(playerId, ""));
        overlay = Engine::Instantiate(Components::Tutorial::TUTORIAL_TEMPLATE);
        ASSERT_NE(overlay, nullptr);
        // Takes the place of the tutorial's scene change and only counts the calls. The token is a
        // member so that it lives as long as the test.
        routed = LoginRouting::ChangeTutorialScene().Install([this] { ++routes; });
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp early, so the overlay may still be
        // null.
        if (overlay) Engine::Object::Destroy(overlay);
        Step(2);
        InGameResultPageTest::TearDown();
    }
    Engine::GameObject* overlay = nullptr;
    int routes = 0;
    ::Slot<void()>::Token routed;
};

TEST_F(TutorialInGameResultTest, TheStepAnswerFeedsTheStepsRetryStaysHiddenAndEndGoesOnAlongTheRoad) {
    // The play itself changed nothing. The gains arrive only with the answer to the result step.
    Played(1, QuestType::TUTORIAL, Json::object());
    auto* page = Open<Page::Practice::TutorialInGameResultController>("tutorial/game_result");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isLoadingFinish()) << "until the result step is answered";
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 600));
    // The step is sent once when the page opens; a second request would report it twice.
    EXPECT_EQ(Count("introduction/step"), 1);
    // The tutorial page wraps the ordinary result page, so the helpers above work on the inner
    // controller.
    auto* result = page->_ingameCtrl.Get();
    ASSERT_NE(result, nullptr);

    // The back key does nothing here.
    Engine::InputSimulator sim;
    // The same key ends the ordinary result at once. Here it must neither move the tutorial on nor
    // merge the gains.
    sim.KeyPress(Engine::KeyCode::Escape);
    sim.Run();
    Step(10);
    EXPECT_EQ(routes, 0);
    EXPECT_EQ(LocalData::User->experience, 1000);

    Shot("tutorial_game_result");
    // The answer holds only the step's flags: the rows still come from the play's player.
    auto* cards = result->_queueObjectList[2]->GetComponent<InGameResultCard>();
    auto* missions = result->_queueObjectList[4]->GetComponent<InGameResultMission>();
    // Experience goes from 1000 to 1070 within level 5, so neither the level-up step nor the
    // unlock popup appears.
    const auto seen = TapThrough(*result);
    // The step answer pays the tutorial practice's missions: their rewards after the steps.
    EXPECT_EQ(seen, (std::vector<std::string>{"InGameResultUser", "InGameResultCard", "InGameResultChara",
                                              "InGameResultMission", "ミッション達成報酬"}));
    EXPECT_EQ(cards->_cardItemList.size(), 5u);
    std::vector<std::string> counts;
    // Finds rows in the whole scene, so it keeps only the visible ones directly under this step's
    // own list.
    for (auto* row : Engine::FindObjectsOfType<Components::MissionListItem>())
        if (row->GetGameObject()->ActiveInHierarchy() &&
            row->GetGameObject()->GetTransform()->Parent() == missions->_missionList.Get())
            counts.push_back(row->_progressText->GetText());
    // Without this check the loop below would pass on an empty list.
    EXPECT_FALSE(counts.empty());
    for (const auto& count : counts)
        EXPECT_EQ(count.substr(0, 2), "1/") << "every mission shows a count of 1";
    EXPECT_TRUE(Shown(result->_endButton));
    EXPECT_FALSE(Shown(result->_retryButton));
    ASSERT_TRUE(TapOn(result->_endButton));
    // The route is taken within the tap itself, with no frames in between.
    EXPECT_EQ(routes, 1);
    // The gains are merged only now; the back key pressed earlier left the saved player at 1000.
    EXPECT_EQ(LocalData::User->experience, 1070);
}

}  // namespace
