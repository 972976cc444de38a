/*
 * Plays the patrol feature from the home page against the dev server: start, countdown, paid
 * finish, return scene, rewards and the rebuilt page, then the failures and early exits on that
 * way. A test picks a prepared player with ReachHome, which also sets the clocks to NOW, then
 * opens the page and moves time by hand. Steps are awaited with StepUntil, and the outcome is read
 * both from the screen and from the recorded posts. Leaving the return scene builds a new page
 * with its own PatrolController, so pointers taken earlier serve only for comparison after that.
 */
#include "PatrolRoad.h"

namespace {

using Page::Patrol::PatrolController;
using Page::Patrol::PatrolState;
using Page::Patrol::PatrolTopController;
using PatrolRoad::NOW;
using PatrolRoad::PatrolRoadTest;
using Json = nlohmann::json;

TEST_F(PatrolRoadTest, StartFinishNowReturnScenePhotoRewardAndThePageBuiltAgain) {
    ASSERT_TRUE(ReachHome("patrolIdle")) << Diagnose();
    auto* page = OpenPatrol();
    ASSERT_TRUE(page) << TopTitle() << " pages " << Engine::FindObjectsOfType<PatrolTopController>().size()
                      << " patrol " << (PatrolController::Instance() != nullptr) << " idle " << Idle()
                      << " limited " << LocalData::User->IsLimitationContent() << Diagnose();
    EXPECT_TRUE(page->SelectPanel->ActiveInHierarchy());
    EXPECT_EQ(page->ReportButton->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText(),
              "残り5個");
    Screenshot("patrol_destinations");

    ASSERT_TRUE(TapLabel("学園の見回り"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "みまわり"; }));
    Step(30);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"キャンセル", "OK"}));
    Screenshot("patrol_start_popup");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] {
        return PatrolController::Instance() &&
               PatrolController::Instance()->patrolState == PatrolState::DOING;
    })) << Diagnose();
    ASSERT_EQ(CountOf("treasure/play"), 1);
    EXPECT_EQ(Posts("treasure/play").front(), (Json{{"typeId", 1}, {"stageId", 1}, {"consumeNumber", 0}}));
    Step(40);
    // The last digit of the seconds is left open, so anything from 59:50 to 59:59 passes, however
    // many frames the start took.
    EXPECT_EQ(Remain().rfind("残り00時間59分5", 0), 0u) << Remain();
    EXPECT_FALSE(page->SelectPanel->ActiveInHierarchy());
    EXPECT_TRUE(page->PatrolendButton->GetGameObject()->ActiveInHierarchy());
    Screenshot("patrol_countdown");

    // 3599.5 s left counts as 3600 s, the 200 band, as the server counts them.
    SetTime(NOW);
    // Must follow SetTime, which sets the device's clock too and would wipe out the extra half
    // second.
    Engine::Clock::SetNow(*Engine::DateTime::TryParse(NOW) + Engine::TimeSpan::FromMilliseconds(500));
    ASSERT_TRUE(TapLabel("今すぐ完了"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "今すぐ完了"; }));
    Step(30);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"キャンセル", "OK"})) << "500 diamonds pay for 200";
    Screenshot("patrol_finish_now");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return CountOf("treasure/shortcut") == 1; })) << Diagnose();
    EXPECT_EQ(Posts("treasure/shortcut").front()["consumeNumber"], 200);
    // No calls are cleared in this test, so the count of two includes a view made before the one
    // that follows the shortcut.
    ASSERT_TRUE(StepUntil([&] { return CountOf("treasure/view") == 2; })) << Diagnose();
    // 500 diamonds less the 200 just paid.
    EXPECT_EQ(LocalData::User->TotalDiamond(), 300);

    PlayReturnScene("patrol_");
    ASSERT_TRUE(TestSupport::TapWhenReachable(
        Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>()->OKButton->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "アイテム獲得"; })) << Diagnose();
    Step(30);
    Screenshot("patrol_reward_popup");
    // Taken before the OK, because the rebuild replaces what Instance() returns.
    auto* oldPatrol = PatrolController::Instance();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    // The old page can stay live for some frames after the OK, so the wait asks for a different
    // page that is also prepared.
    ASSERT_TRUE(StepUntil([&] {
        auto* live = LivePage();
        return live && live != page && live->Prepared() && Idle();
    })) << Diagnose();
    Step(30);
    auto* rebuilt = LivePage();
    ASSERT_TRUE(rebuilt);
    auto* patrol = PatrolController::Instance();
    ASSERT_TRUE(patrol) << "the rebuilt page has its own patrol";
    EXPECT_NE(patrol, oldPatrol);
    // The new patrol must sit on the new page's object, not on one left from the old page.
    EXPECT_EQ(patrol->GetGameObject(), rebuilt->GetGameObject());
    EXPECT_TRUE(rebuilt->SelectPanel->ActiveInHierarchy());
    // One finished patrol takes the report from five missing entries to four.
    EXPECT_EQ(rebuilt->ReportButton->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText(),
              "残り4個");
}

TEST_F(PatrolRoadTest, TheCountdownRunsOnTheServerClockAndTheCheckAtZeroDecides) {
    ASSERT_TRUE(ReachHome("patrolRunning")) << Diagnose();
    ASSERT_TRUE(OpenPatrol()) << Diagnose();
    auto* patrol = PatrolController::Instance();
    ASSERT_TRUE(patrol);
    ASSERT_EQ(patrol->patrolState, PatrolState::DOING);
    // Whole seconds shown, the fraction dropped: the clocks have moved on a few frames.
    EXPECT_EQ(Remain().rfind("残り01時間59分5", 0), 0u) << Remain();
    SetTime("2026-12-21 11:59:58");
    // The patrol ends at 12:00:00. At 11:59:58.5 there are 1.5 s left, shown as 01 because the
    // fraction is dropped.
    Engine::Clock::SetNow(*Engine::DateTime::TryParse("2026-12-21 11:59:58") +
                          Engine::TimeSpan::FromMilliseconds(500));
    Step(1);
    EXPECT_EQ(Remain(), "残り00時間00分01秒");

    // Up on the device's clock, but the server's answer says a second is left: the countdown goes on.
    api.ClearCalls();
    // Only the device's clock reaches the end here; SetTime would move the server along and the
    // check would confirm.
    Engine::Clock::SetNow(*Engine::DateTime::TryParse("2026-12-21 12:00:00"));
    api.SetServerTime("2026-12-21 11:59:58");
    // Both parts are needed: the count shows that the server was asked, and the cleared flag that
    // the answer has been dealt with.
    ASSERT_TRUE(StepUntil([&] { return CountOf("time/get") == 1 && !patrol->isTimeCheck; })) << Diagnose();
    Step(2);
    EXPECT_EQ(Remain(), "残り00時間00分01秒");
    EXPECT_EQ(patrol->patrolState, PatrolState::DOING);
    EXPECT_EQ(CountOf("time/get"), 1) << "one check while one is asked";

    // Past the end on both clocks: the check confirms, the view pays, the banner comes.
    SetTime("2026-12-21 12:00:05");
    ASSERT_TRUE(StepUntil([&] { return patrol->patrolState == PatrolState::DONE && patrol->completedPanel; }))
        << Diagnose();
    // Counted since ClearCalls: the check that found time left and the one that confirmed the end.
    EXPECT_EQ(CountOf("time/get"), 2);
    // The view is asked for only once the end is confirmed, so the first check must not have
    // caused one.
    EXPECT_EQ(CountOf("treasure/view"), 1);
    EXPECT_FALSE(LocalData::User->Treasure->ItemReward().empty());
    ASSERT_TRUE(LocalData::User->Treasure->ComicReward());
}

TEST_F(PatrolRoadTest, AFailedTimeCheckIsAskedAgainAfterFiveSeconds) {
    ASSERT_TRUE(ReachHome("patrolRunning")) << Diagnose();
    ASSERT_TRUE(OpenPatrol()) << Diagnose();
    auto* patrol = PatrolController::Instance();
    ASSERT_TRUE(patrol);
    api.ClearCalls();
    // A single failure, so the check asked afterwards gets a real answer.
    server.InjectFault(Tools::DevFault::WithStatus("*time/get", 500, 1));
    SetTime("2026-12-21 12:00:05");
    // Waits for the flag to rise before waiting for it to fall; otherwise the next wait could pass
    // before any check had begun.
    ASSERT_TRUE(StepUntil([&] { return patrol->isTimeCheck; }));
    // The failure comes back: the countdown does not stand at zero for good.
    ASSERT_TRUE(StepUntil([&] { return !patrol->isTimeCheck; }, 600)) << Diagnose();
    // The player declines the front's retry: the countdown asks again by itself.
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "通信タイムアウト"; })) << Diagnose();
    Step(20);
    ASSERT_TRUE(TestSupport::PressButton("いいえ"));
    // 600 frames are ten seconds at 60 a second, which leaves room for the five-second pause and
    // the scene's own steps.
    ASSERT_TRUE(StepUntil([&] { return patrol->patrolState == PatrolState::DONE && patrol->completedPanel; },
                          60 * 10))
        << Diagnose();
    EXPECT_EQ(CountOf("time/get"), 1) << "the one asked again; the failed one never reached the game";
}

TEST_F(PatrolRoadTest, TooFewDiamondsOpenTheDiamondPurchaseAndSendNothing) {
    ASSERT_TRUE(ReachHome("patrolRunning")) << Diagnose();
    ASSERT_TRUE(OpenPatrol()) << Diagnose();
    // Two hours left cost 300: with 150 the OK buys diamonds, and nothing is sent.
    ASSERT_TRUE(TapLabel("今すぐ完了"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "今すぐ完了"; }));
    Step(30);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"キャンセル", "ダイヤ購入"}));
    Screenshot("patrol_finish_now_short");
    const auto asked = [&] {
        // Kept in a local so that begin and end belong to the same container.
        const auto operations = sdk->Operations();
        return std::count(operations.begin(), operations.end(), "VerifyAge");
    };
    // The difference is checked, not the total, so age checks made earlier do not matter.
    const auto before = asked();
    ASSERT_TRUE(TestSupport::PressButton("ダイヤ購入"));
    // Gives a wrongly sent shortcut a second of frames to show up before the count is checked.
    Step(60);
    EXPECT_EQ(CountOf("treasure/shortcut"), 0);
    EXPECT_EQ(asked(), before + 1) << "the diamond purchase starts with the age check";
}

TEST_F(PatrolRoadTest, ThePhotoPopupsBackKeyActsAsItsOk) {
    ASSERT_TRUE(ReachHome("patrolFinished")) << Diagnose();
    auto* patrol = StartReturnScene();
    ASSERT_TRUE(patrol) << Diagnose();
    // The rows of the return scene play first, so the wait allows 1200 frames, twenty seconds.
    ASSERT_TRUE(StepUntil(
        [] { return Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>() != nullptr; }, 60 * 20));
    Step(30);
    PressBack();
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "アイテム獲得"; })) << Diagnose();
    Step(5);
    EXPECT_FALSE(Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>());
}

TEST_F(PatrolRoadTest, AMissingPhotoGoesOnToTheRewards) {
    // The photo's template does not come; every other bundle does.
    auto loader = FacadeBundles::InstalledLoader().Install(
        [](const std::string& name, FacadeBundles::Finish onFinish, FacadeBundles::Error onError) {
            // Reports the error at once and returns, so the photo's finish callback is not called;
            // other names go on to the usual download.
            if (name == "partial/animations/patrol/photo/photopopup") {
                onError("gone");
                return;
            }
            Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
                name, std::move(onFinish), Zelvin::Game::DownloadAssetManager::TextError(std::move(onError)));
        });
    ASSERT_TRUE(ReachHome("patrolFinished")) << Diagnose();
    ASSERT_TRUE(StartReturnScene()) << Diagnose();
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "アイテム獲得"; }, 60 * 20)) << Diagnose();
    // The scene must reach the rewards without a photo popup, whose OK would otherwise be the way
    // there.
    EXPECT_FALSE(Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>());
    // Takes the substitute loader out again once the scene has run.
    loader.Uninstall();
}

TEST_F(PatrolRoadTest, TheBackKeyDuringTheReturnSceneBuildsThePageAgain) {
    ASSERT_TRUE(ReachHome("patrolFinished")) << Diagnose();
    auto* first = LivePage();
    auto* patrol = StartReturnScene();
    ASSERT_TRUE(patrol) << Diagnose();
    // The first row comes 2.3 s after the tap, so at 2.5 s the scene is under way when the back
    // key is pressed.
    Seconds(2.5);
    PressBack();
    ASSERT_TRUE(StepUntil([&] {
        auto* live = LivePage();
        return live && live != first && live->Prepared() && Idle();
    })) << Diagnose();
    // Whatever the old scene had still to come (its rows, its photo) reaches nothing.
    Seconds(12.0f);
    EXPECT_FALSE(Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>());
    auto* live = PatrolController::Instance();
    ASSERT_TRUE(live);
    // Instance() has to point at the new page's patrol even though the old one was torn down in
    // between.
    EXPECT_EQ(live->GetGameObject(), LivePage()->GetGameObject());
    // The rebuilt patrol starts fresh and does not take up the scene that was left.
    EXPECT_FALSE(live->isComplete);
}

TEST_F(PatrolRoadTest, AFinishNowOkAfterTheTimeRanOutSaysItIsDone) {
    ASSERT_TRUE(ReachHome("patrolRunning")) << Diagnose();
    ASSERT_TRUE(OpenPatrol()) << Diagnose();
    ASSERT_TRUE(TapLabel("今すぐ完了"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "今すぐ完了"; }));
    Step(30);
    // The patrol comes back while the popup is open.
    SetTime("2026-12-21 12:00:01");
    // The popup was built with two hours left and too few diamonds, so its button still offers the
    // purchase. The press has to look at the time again: at 12:00:01 the patrol is over, and the
    // notice comes instead.
    ASSERT_TRUE(TestSupport::PressButton("ダイヤ購入"));
    ASSERT_TRUE(StepUntil([] {
        const auto popups = TestSupport::OpenPopups();
        return !popups.empty() && popups.back().text == "すでに完了しています";
    })) << Diagnose();
    EXPECT_EQ(CountOf("treasure/shortcut"), 0);
}

TEST_F(PatrolRoadTest, ACompleteReportAsksForTheReportPage) {
    ASSERT_TRUE(ReachHome("patrolComplete")) << Diagnose();
    // OpenPatrol() is not used, since it presses a close button on any popup it meets, while here
    // the popup is the thing under test.
    ASSERT_TRUE(TapLabel("みまわり"));
    ASSERT_TRUE(StepUntil([] {
        return Engine::FindObjectOfType<Page::Patrol::ReportCompletePopup>() != nullptr;
    })) << Diagnose();
    Step(30);
    Screenshot("patrol_report_complete");
    // The back key leaves for the report page and takes the popup with it.
    PressBack();
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<Page::Patrol::ReportCompletePopup>() == nullptr; }));
}

}  // namespace
