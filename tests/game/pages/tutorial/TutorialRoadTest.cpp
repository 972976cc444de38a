#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/RectTransform.h"
#include "FeatureRoad.h"
#include "Notifications/InstallAttribution.h"
#include "Render/RenderDevice.h"
#include "Render/RenderSystem.h"
#include "RoadRecords.h"
#include "TutorialDriver.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/RectTransformUtility.h"
#include "app/EnumList.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaTopScene.h"
#include "pages/gacha/TutorialGachaPages.h"
#include "pages/home/MypageController.h"
#include "pages/home/TutorialMypageController.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/TutorialInGameController.h"
#include "pages/title/TopController.h"
#include "pages/tutorial/TutorialGallanSelectController.h"
#include "scene/SceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/header/Header.h"
#include "ui/movie/MovieManager.h"
#include "ui/tutorial/TutorialFocusController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialMessageController.h"
#include "ui/tutorial/TutorialSceneManager.h"

namespace {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Page::Mypage::TutorialMypageController;
using Tutorial::TutorialSceneManager;

// A player still in the tutorial, from the title through the login to where the routing sends
// them, on the dev content's players at each step.
class TutorialRoadTest : public PagesTest::FeatureRoad {
protected:
    void TearDown() override {
        TutorialSceneManager::Instance().DestroyTutorialManager();
        Step(2);
        TutorialSceneManager::Reset();
        FeatureRoad::TearDown();
    }

    // Registers a player in `state`, takes the first download at the title and logs in; the calls
    // recorded start with the login.
    void LogInAs(const std::string& state) {
        ASSERT_TRUE(api.SetNewPlayerState(state).Ok());
        RegisterPlayer();
        auto* top = BootToTitle();
        ASSERT_TRUE(top);
        ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
        api.ClearCalls();
        AC::Instance()->UserLogin();
    }
    static std::string ChangedTo() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        if (!controller || !controller->latestTransitionParam) return {};
        return controller->latestTransitionParam->sceneName;
    }
    static int ChangedToStory() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        auto& last = controller->latestTransitionParam;
        auto story =
            last ? std::dynamic_pointer_cast<SceneChangeParam::StoryParam>(last->transferParam) : nullptr;
        return story ? story->storyId : 0;
    }
    void Shot(const std::string& name) { Screenshot(name); }
    int Count(const std::string& endpoint) const {
        int n = 0;
        for (const auto& call : api.Calls())
            n += call.endpoint == endpoint;
        return n;
    }
    // The tutorial home once it is ready and no page change runs.
    static TutorialMypageController* ReadyHome() {
        auto* page = Engine::FindObjectOfType<TutorialMypageController>();
        if (!page || !page->isLoadingFinish()) return nullptr;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return scenes && !scenes->isProgressing() ? page : nullptr;
    }
    // What a tap on `target` reaches first, with its parents, for a failure's message.
    static std::string TopAt(const Engine::GameObject* target) {
        auto* events = Engine::EventSystem::Current();
        const auto point = Engine::InputSimulator::ScreenPointOf(target);
        if (!events || !point) return "(no place on screen)";
        std::vector<Engine::RaycastResult> hits;
        events->RaycastAll(*point, hits);
        if (hits.empty() || !hits.front().gameObject) return "(nothing)";
        std::string path;
        for (const auto* t = hits.front().gameObject->GetTransform(); t; t = t->Parent())
            path = t->GetGameObject()->Name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // A talk has started on the overlay: its id.
    static int RunningTalk() {
        auto* manager = TutorialManager::Instance();
        return manager && manager->status == TutorialStatus::INPROGRESS ? manager->sequenceId : 0;
    }
};

// Where the routing sends a player by the last completed step, and what the page it opens does.
struct RouteCase {
    const char* state;
    // The page the routing changes to; empty: none.
    const char* page;
    // The story the story page was given; 0 for none.
    int story;
    // The talk the tutorial home starts; 0 for none.
    int talk;
    // The step reports sent on the way.
    std::vector<std::string> posts;
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.state;
}

class TutorialRoutingTest : public TutorialRoadTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(TutorialRoutingTest, TheLastCompletedStepChoosesTheFirstPage) {
    const RouteCase& c = GetParam();
    const auto attributionBefore = PagesTest::AttributionTokens().size();
    LogInAs(c.state);
    const std::string title = ChangedTo();
    int story = 0;
    if (!std::string(c.page).empty()) {
        ASSERT_TRUE(StepUntil([&] { return ChangedTo() == c.page; }, 6000)) << ChangedTo() << "\n"
                                                                            << Diagnose();
        // Read at once: the story page leads on by itself.
        story = ChangedToStory();
    }
    if (c.talk != 0) {
        ASSERT_TRUE(StepUntil([&] { return ReadyHome() != nullptr && RunningTalk() == c.talk; }, 6000))
            << RunningTalk() << "\n"
            << Diagnose();
        // The home's own screen under the talk: made from its template, prepared, no popups.
        auto* home = ReadyHome();
        ASSERT_TRUE(home->_mypageCtrl);
        EXPECT_EQ(Count("home/notice"), 1);
    } else if (std::string(c.page).empty()) {
        // Nothing more comes once the overlay is there.
        ASSERT_TRUE(StepUntil([&] { return TutorialSceneManager::Instance().isManagerCreated; }, 6000))
            << Diagnose();
        Step(120);
        EXPECT_EQ(ChangedTo(), title) << "no page change";
    }
    EXPECT_EQ(story, c.story);
    EXPECT_EQ(PagesTest::TutorialStepPosts(api), c.posts) << Diagnose();
    EXPECT_TRUE(TutorialSceneManager::Instance().isManagerCreated);
    EXPECT_EQ(PagesTest::AttributionTokens().size() - attributionBefore,
              c.talk == TutorialMypageController::COMPLETE_TALK ? 1u : 0u);
    ASSERT_TRUE(LocalData::User);
    if (std::string(c.state) == "new") {
        // The opening goes on at the movie after a restart.
        EXPECT_EQ(LocalData::User->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::MOVIE);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRoutingTest,
                         ::testing::Values(RouteCase{"new", "story", 10001, 0, {}},
                                           RouteCase{"tutorialStep1", "tutorial/mypage", 0, 101, {}},
                                           RouteCase{"tutorialStep2", "tutorial/mypage", 0, 101, {}},
                                           RouteCase{"tutorialStep3", "tutorial/game", 0, 0, {}},
                                           RouteCase{"tutorialStep4", "story", 10003, 0, {}},
                                           RouteCase{"tutorialStep5", "tutorial/mypage", 0, 102, {}},
                                           RouteCase{"tutorialStep6", "story", 10004, 0, {"7"}},
                                           RouteCase{"tutorialStep7", "tutorial/mypage", 0, 103, {}},
                                           RouteCase{"tutorialStep8", "tutorial/mypage", 0, 103, {}},
                                           RouteCase{"tutorialStep9", "tutorial/mypage", 0, 703, {}},
                                           RouteCase{"tutorialStep10", "tutorial/mypage", 0, 104, {"10"}},
                                           RouteCase{"tutorialStep11", "tutorial/mypage", 0, 105, {"12"}},
                                           RouteCase{"tutorialStep12", "", 0, 0, {}}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             return std::string(info.param.state);
                         });

// Plays the running talks through with taps until `done` holds.
template <class Done>
bool TalkThrough(TestSupport::TutorialDriver& driver, Done&& done, int frames = 6000) {
    return driver.TapThrough(std::forward<Done>(done), frames);
}

TEST_F(TutorialRoadTest, TheHomesPracticeTalkLiftsThePracticeButtonWhichLeadsToTheTutorialQuests) {
    LogInAs("tutorialStep1");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 101; }, 6000)) << Diagnose();
    auto* home = ReadyHome();
    auto* manager = TutorialManager::Instance();
    auto* quest = home->_mypageCtrl->QuestButton();
    ASSERT_TRUE(quest);
    // The game-cycle panel and its three parts first, the practice button fifth.
    ASSERT_EQ(manager->focusObjectList.size(), 5u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), manager->_gamecycleMain.Get());
    EXPECT_EQ(manager->focusObjectList[4].Get(), quest->GetGameObject());
    Step(60);
    Shot("mypage_101_intro");
    // Through the rows until the hole stands on the game-cycle panel.
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(TalkThrough(driver, [&] { return manager->_focusCtrl->_clip->ActiveSelf(); }));
    Step(90);
    Shot("mypage_101_gamecycle");
    ASSERT_TRUE(TalkThrough(driver, [&] { return manager->status == TutorialStatus::FINISH; }));
    Step(30);
    Shot("mypage_101_practice_lifted");
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{101}));
    // The lifted button leads to the tutorial's quests; the home's own way to the quests is gone.
    ASSERT_TRUE(TestSupport::TapWhenReachable(quest->GetGameObject()));
    EXPECT_EQ(ChangedTo(), TutorialMypageController::QUEST_PAGE);
    // The quest top's own talk, without the home's game-cycle panel over it.
    ASSERT_TRUE(StepUntil([&] { return RunningTalk() == 201; }, 6000)) << Diagnose();
    EXPECT_FALSE(manager->_gamecycleMain->ActiveSelf());
}

// The bars are drawn over the overlay, yet while it covers the page a tap on them lands on the
// overlay: the header's menu would lead off the road.
TEST_F(TutorialRoadTest, TheHeaderTakesNoTapsWhileTheOverlayCoversThePage) {
    LogInAs("tutorialStep1");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 101; }, 6000)) << Diagnose();
    auto* header = Components::Header::Instance();
    ASSERT_TRUE(header && header->GetGameObject()->ActiveInHierarchy()) << "the home shows its header";
    auto* menu = header->_menuButton->GetGameObject();
    auto tapMenu = [&] {
        Engine::InputSimulator sim;
        ASSERT_TRUE(sim.Tap(menu));
        sim.Run();
        Step(30);
    };
    // During the talk, and once it has finished with the practice button lifted.
    EXPECT_FALSE(TestSupport::TopmostAt(menu));
    tapMenu();
    EXPECT_EQ(ChangedTo(), TutorialSceneManager::TUTORIAL_MYPAGE);
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(
        TalkThrough(driver, [&] { return TutorialManager::Instance()->status == TutorialStatus::FINISH; }));
    Step(30);
    EXPECT_FALSE(TestSupport::TopmostAt(menu));
    tapMenu();
    EXPECT_EQ(ChangedTo(), TutorialSceneManager::TUTORIAL_MYPAGE);
    EXPECT_TRUE(Popup::popupList().empty());
}

// The guided play as a player meets it: each turn's talk lifts the card to choose (the first while
// the deck still slides in), its count-up is explained while the play waits, and the play goes on
// once the talk is tapped away; the first turn is a skill turn, whose cut-in must end.
TEST_F(TutorialRoadTest, TheGuidedPlayLiftsEachCardAndExplainsItsCountUpWhileThePlayWaits) {
    LogInAs("tutorialStep3");
    Page::Practice::TutorialInGameController* page = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            page = Engine::FindObjectOfType<Page::Practice::TutorialInGameController>();
            return page && page->isLoadingFinish() && RunningTalk() == 411;
        },
        6000))
        << Diagnose();
    auto* manager = TutorialManager::Instance();
    auto* play = page->_ingameCtrl.Get();
    ASSERT_TRUE(play && play->_deckCards.size() >= 2);
    TestSupport::TutorialDriver driver({}, {1000.0f, 240.0f});
    struct Turn {
        int choose;  // the talk that lifts the card
        std::size_t card;
        int explain;  // the talk over the count-up
    };
    for (const Turn t : {Turn{411, 0, 412}, Turn{421, 1, 422}, Turn{431, 0, 432}, Turn{441, 1, 442}}) {
        SCOPED_TRACE(t.choose);
        ASSERT_TRUE(StepUntil([&] { return RunningTalk() == t.choose; }, 6000)) << Diagnose();
        ASSERT_TRUE(TalkThrough(driver, [&] { return manager->status == TutorialStatus::FINISH; }));
        auto* card = play->_deckCards[t.card]->GetGameObject();
        ASSERT_EQ(manager->activeObjectCacheList.size(), 1u);
        EXPECT_EQ(manager->activeObjectCacheList[0].Get(), card);
        ASSERT_TRUE(TestSupport::TapWhenReachable(card))
            << "the lifted card takes the tap; on top: " << TopAt(card);
        EXPECT_EQ(InGameState::instance().SelectedUserCardId(), play->_deckCards[t.card]->UserCardId());
        ASSERT_TRUE(StepUntil([&] { return RunningTalk() == t.explain; }, 3000)) << Diagnose();
        EXPECT_TRUE(InGameState::instance().isPause) << "the play waits for the explanation";
        ASSERT_TRUE(TalkThrough(driver, [&] { return RunningTalk() == 0; }));
        EXPECT_FALSE(InGameState::instance().isPause) << "the talk's end resumes the play";
    }
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{411, 412, 421, 422, 431, 432, 441, 442}));
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf()) << "the overlay is off after the last explanation";
}

// The favourite's choice from the home's nomination talk to the gacha talk of the next visit.
TEST_F(TutorialRoadTest, ChoosingAFavouriteReportsItShowsItsCardAndAfterATapTalksAndGoesHome) {
    LogInAs("tutorialStep9");
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(TalkThrough(driver, [&] { return ChangedTo() == "tutorial/gallan_select"; })) << Diagnose();
    Page::Gacha::TutorialGallanSelectController* page = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            page = Engine::FindObjectOfType<Page::Gacha::TutorialGallanSelectController>();
            return page && page->isLoadingFinish() &&
                   !Zelvin::Game::SceneManager::Instance()->isProgressing();
        },
        6000))
        << Diagnose();
    EXPECT_EQ(PagesTest::TutorialStepPosts(api), (std::vector<std::string>{"9"}))
        << "the step reported again as the page opens";
    ASSERT_TRUE(page->_pageCtrl);
    if (auto* header = Components::Header::Instance()) {
        EXPECT_FALSE(header->GetGameObject()->ActiveInHierarchy());
    }
    Step(30);
    Shot("gallan_select_pager");

    // The second character, then its select button and the confirmation's OK.
    auto* pager = page->_pageCtrl.Get();
    ASSERT_TRUE(TestSupport::TapWhenReachable(pager->_nextBtn->GetGameObject()));
    const int chosen = pager->_currentChara.id;
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(TestSupport::TapWhenReachable(pager->_select->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return !Popup::popupList().empty(); }));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return page->_rewardAnimation->GetGameObject()->ActiveSelf(); }))
        << Diagnose();
    EXPECT_EQ(PagesTest::TutorialStepPosts(api),
              (std::vector<std::string>{"9", "10/" + std::to_string(chosen)}));
    EXPECT_EQ(LocalData::User->nominateCharaId, chosen);
    // A tap while the card comes in does not start the talk.
    Step(20);
    Engine::InputSimulator early;
    early.Tap(Engine::Vector2{568.0f, 320.0f});
    early.Run();
    EXPECT_EQ(RunningTalk(), 0);
    ASSERT_TRUE(StepUntil([&] { return page->_next; }, 300));
    Shot("gallan_select_reward");
    Engine::InputSimulator tap;
    tap.Tap(Engine::Vector2{568.0f, 320.0f});
    tap.Run();
    EXPECT_EQ(RunningTalk(), Page::Gacha::TutorialGallanSelectController::CLOSING_TALK);
    ASSERT_TRUE(TalkThrough(driver, [&] { return ReadyHome() && RunningTalk() == 104; })) << Diagnose();
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{703, 704, 104}));
    EXPECT_EQ(PagesTest::TutorialStepPosts(api),
              (std::vector<std::string>{"9", "10/" + std::to_string(chosen), "10"}));
}

// A player who chose before (a kill after the choice's report) gets no card again: the page leads
// on without one instead of reading a reward that is not there.
TEST_F(TutorialRoadTest, AChoiceAnsweredWithoutACardStillLeadsToTheClosingTalk) {
    LogInAs("tutorialStep10");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() != nullptr; }, 6000)) << Diagnose();
    AppliSceneManager::Instance()->ChangePrefabScene("tutorial/gallan_select");
    Page::Gacha::TutorialGallanSelectController* page = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            page = Engine::FindObjectOfType<Page::Gacha::TutorialGallanSelectController>();
            return page && page->isLoadingFinish() &&
                   !Zelvin::Game::SceneManager::Instance()->isProgressing();
        },
        6000))
        << Diagnose();
    page->_pageCtrl->selectCallback(3);
    ASSERT_TRUE(StepUntil([&] { return page->_next; })) << Diagnose();
    EXPECT_FALSE(page->_rewardAnimation->GetGameObject()->ActiveSelf());
    Engine::InputSimulator tap;
    tap.Tap(Engine::Vector2{568.0f, 320.0f});
    tap.Run();
    EXPECT_EQ(RunningTalk(), Page::Gacha::TutorialGallanSelectController::CLOSING_TALK);
}

// The last visit: the completion talk, then the tutorial is over and the login runs again.
TEST_F(TutorialRoadTest, TheCompletionTalkEndsTheTutorialWithTheLoginAgain) {
    const auto attributionBefore = PagesTest::AttributionTokens().size();
    LogInAs("tutorialStep11");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 105; }, 6000)) << Diagnose();
    EXPECT_EQ(PagesTest::AttributionTokens().size() - attributionBefore, 1u)
        << "tracked once the last step is answered";
    auto* manager = TutorialManager::Instance();
    ASSERT_EQ(manager->focusObjectList.size(), 5u);
    EXPECT_EQ(manager->focusObjectList[4].Get(),
              ReadyHome()->_mypageCtrl->ChallengeButton()->GetGameObject());
    Step(60);
    Shot("mypage_105");
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(TalkThrough(driver, [&] { return Count("user/login") == 2; })) << Diagnose();
    EXPECT_FALSE(manager->GetGameObject()->ActiveSelf()) << "the overlay is put away";
    ASSERT_TRUE(StepUntil(
        [&] {
            auto* home = Engine::FindObjectOfType<Page::Mypage::MypageController>();
            return home && home->isLoadingFinish() && AppliSceneManager::Instance()->pageName == "mypage" &&
                   !Engine::FindObjectOfType<TutorialMypageController>();
        },
        6000))
        << Diagnose();
    EXPECT_FALSE(LocalData::User->IsTutorial());
    // The overlay put away, the header takes taps again.
    auto* header = Components::Header::Instance();
    ASSERT_TRUE(header);
    EXPECT_TRUE(StepUntil([&] { return TestSupport::TopmostAt(header->_menuButton->GetGameObject()); }, 120));
    Step(30);
    Shot("mypage");
}

// The back key over a running talk offers the title; there the overlay goes, and the next start
// resumes at the same step.
TEST_F(TutorialRoadTest, TheBackKeyReturnsToTheTitleAndTheNextStartResumes) {
    LogInAs("tutorialStep5");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 102; }, 6000)) << Diagnose();
    TestSupport::PressBack();
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }));
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "タイトルに戻りますか？");
    Shot("mypage_102_back");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Page::Top::TopController* top = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        top = Engine::FindObjectOfType<Page::Top::TopController>();
        return top && top->IsInteractive();
    })) << Diagnose();
    EXPECT_FALSE(TutorialSceneManager::Instance().isManagerCreated);
    EXPECT_FALSE(TutorialManager::Instance()) << "the overlay went with the title";
    api.ClearCalls();
    ASSERT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 102; }, 6000)) << Diagnose();
    EXPECT_TRUE(TutorialSceneManager::Instance().isManagerCreated);
}

// A download the overlay needs fails once: the download retry popup, whose OK goes on where the
// road would have gone, with one overlay.
TEST_F(TutorialRoadTest, AFailedOverlayDownloadOffersARetryThatGoesOn) {
    ASSERT_TRUE(api.SetNewPlayerState("tutorialStep1").Ok());
    RegisterPlayer();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    // The first talking character's textures, fetched as the overlay is built.
    const auto row =
        Zelvin::Game::DownloadAssetManager::Instance().FindDownloadAssetInfo(AC::GetSDTexturePath(
            AC::SpriteType::SD_CHARA, TutorialSceneManager::OVERLAY_CHARACTERS[0], 1, AC::QuestType::MAIN));
    ASSERT_TRUE(row);
    server.InjectFault(Tools::DevFault::WithStatus("*" + row->hash + "*", 404));
    api.ClearCalls();
    AC::Instance()->UserLogin();

    ASSERT_TRUE(StepUntil([] { return !Popup::popupList().empty(); }, 6000)) << Diagnose();
    const auto popups = TestSupport::OpenPopups();
    EXPECT_EQ(popups.size(), 1u) << "one retry offer for the one failure";
    EXPECT_EQ(popups.back().text, AppliDownloadAssetManager::ERROR_TEXT);
    EXPECT_FALSE(TutorialSceneManager::Instance().isManagerCreated);
    Step(20);
    Shot("overlay_retry");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 101; }, 6000)) << Diagnose();
    EXPECT_TRUE(Popup::popupList().empty());
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialManager>().size(), 1u) << "one overlay";
}

// A restart inside the opening goes on at the movie; a movie that cannot be fetched ends like a
// closed one, on the second story.
TEST_F(TutorialRoadTest, AnOpeningResumedAtTheMovieWithoutTheMovieGoesOnToTheSecondStory) {
    ASSERT_TRUE(api.SetNewPlayerState("new").Ok());
    RegisterPlayer();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    const auto row = Zelvin::Game::DownloadAssetManager::Instance().FindDownloadAssetInfo(
        TutorialSceneManager::OPENING_MOVIE);
    ASSERT_TRUE(row);
    server.InjectFault(Tools::DevFault::WithStatus("*" + row->hash + "*", 404, 10));
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    LocalData::User->tutorialNoneStory = Zelvin::Game::EnumList::TutorialNoneStory::MOVIE;
    api.ClearCalls();
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([&] { return ChangedTo() == "story"; }, 6000)) << Diagnose();
    EXPECT_EQ(ChangedToStory(), 10002);
    EXPECT_EQ(LocalData::User->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::STORY2);
    // The download layer's own retry offer stands over the story; taking it plays no movie later.
    ASSERT_TRUE(StepUntil([] { return !Popup::popupList().empty(); }));
    server.ClearFaults();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(120);
    EXPECT_FALSE(MovieManager::Exists());
    EXPECT_EQ(ChangedToStory(), 10002);
}

// Whether the talk's box is seen where it stands over the popup opened last: the drawn picture
// there changes with the box's panel drawn or not.
::testing::AssertionResult TalkSeenOverPopup() {
    auto* manager = TutorialManager::Instance();
    auto* message = manager ? manager->_messageCtrl.Get() : nullptr;
    auto* box = message ? message->_textbox.Get() : nullptr;
    const auto& popups = Popup::popupList();
    auto* popup = popups.empty() ? nullptr : popups.back().Get();
    auto* frame = popup ? popup->GetTransform()->Find("Frame") : nullptr;
    auto* frameRect = frame ? frame->AsRect() : nullptr;
    if (!box || !frameRect) return ::testing::AssertionFailure() << "no talk box or no popup";
    const auto point = Engine::InputSimulator::ScreenPointOf(box);
    auto* canvas = frame->GetGameObject()->GetComponentInParent<Engine::Canvas>();
    if (!point || !Engine::RectTransformUtility::RectangleContainsScreenPoint(
                      *frameRect, *point, canvas ? canvas->EventCamera() : nullptr))
        return ::testing::AssertionFailure() << "the talk's box does not stand over the popup";
    const auto pixel = [&] {
        Engine::RenderSystem::RenderNow();
        std::vector<Engine::Color32> out;
        Engine::RenderSystem::Device()->ReadPixels(static_cast<int>(point->x), static_cast<int>(point->y), 1,
                                                   1, out);
        return out.empty() ? Engine::Color32{} : out.front();
    };
    auto* panel = box->GetComponent<Engine::Image>();
    if (!panel) return ::testing::AssertionFailure() << "the talk's box has no picture";
    const auto shown = pixel();
    panel->SetEnabled(false);
    const auto hidden = pixel();
    panel->SetEnabled(true);
    Engine::RenderSystem::RenderNow();
    if (shown.r == hidden.r && shown.g == hidden.g && shown.b == hidden.b)
        return ::testing::AssertionFailure() << "the popup covers the talk's box";
    return ::testing::AssertionSuccess();
}

// The tutorial's draw from the home's gacha talk to the completion talk of the next visit.
TEST_F(TutorialRoadTest, TheTutorialDrawIsGuidedFromTheButtonToTheResult) {
    LogInAs("tutorialStep10");
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 104; }, 6000)) << Diagnose();
    // Mid-screen: the gacha page's header (drawn over the overlay) has its home button at the top left.
    TestSupport::TutorialDriver driver(4, {568.0f, 320.0f});
    auto* manager = TutorialManager::Instance();
    auto* home = ReadyHome();
    ASSERT_TRUE(manager && home && home->_mypageCtrl && home->_mypageCtrl->GachaButton());
    ASSERT_TRUE(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }));
    ASSERT_TRUE(TestSupport::TapWhenReachable(home->_mypageCtrl->GachaButton()->GetGameObject()));
    Page::Gacha::TutorialGachaController* gacha = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            gacha = Engine::FindObjectOfType<Page::Gacha::TutorialGachaController>();
            return gacha && gacha->isLoadingFinish() && RunningTalk() == 801;
        },
        6000))
        << Diagnose();
    ASSERT_TRUE(gacha->_pageCtrl);
    const auto& buttons = gacha->_pageCtrl->GachaExecuteButtonCaches();
    ASSERT_FALSE(buttons.empty());
    ASSERT_TRUE(buttons.front() && buttons.front()->_button);
    ASSERT_EQ(manager->focusObjectList.size(), 1u) << "the one draw button of the tutorial's gacha";
    Step(60);
    Shot("gacha_801");
    ASSERT_TRUE(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }));
    auto* draw = buttons.front().Get();
    ASSERT_TRUE(draw);
    ASSERT_TRUE(TestSupport::TapWhenReachable(draw->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return RunningTalk() == 802; }, 600)) << Diagnose();
    Step(60);
    EXPECT_TRUE(TalkSeenOverPopup());
    Shot("gacha_802_confirm");
    ASSERT_TRUE(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return ChangedTo() == "tutorial/gacha_animation"; }, 6000)) << Diagnose();
    EXPECT_EQ(PagesTest::TutorialStepPosts(api), (std::vector<std::string>{"10", "11"}));
    // The direction's back key skips to the result.
    ASSERT_TRUE(StepUntil(
        [] {
            auto* page = Engine::FindObjectOfType<Page::Gacha::TutorialGachaAnimationController>();
            return page && page->isLoadingFinish() &&
                   !Zelvin::Game::SceneManager::Instance()->isProgressing();
        },
        6000))
        << Diagnose();
    Step(30);
    TestSupport::PressBack();
    ASSERT_TRUE(StepUntil([&] { return RunningTalk() == 803; }, 6000)) << ChangedTo() << Diagnose();
    EXPECT_EQ(ChangedTo(), "tutorial/gacha_result");
    Step(60);
    EXPECT_TRUE(TalkSeenOverPopup());
    Shot("gacha_803_result");
    ASSERT_TRUE(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return ReadyHome() && RunningTalk() == 105; }, 6000)) << Diagnose();
    EXPECT_EQ(PagesTest::TutorialStepPosts(api), (std::vector<std::string>{"10", "11", "12"}));
}

}  // namespace
