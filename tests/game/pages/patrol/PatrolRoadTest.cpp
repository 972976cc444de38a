#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Templates.h"
#include "Input/KeyCode.h"
#include "LoginRoad.h"
#include "Time/Clock.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/Features.h"
#include "pages/home/MypageController.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolTopController.h"
#include "pages/patrol/ReportCompletePopup.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/WidgetTemplates.h"
#include "ui/header/Header.h"

namespace {

using Page::Mypage::MypageController;
using Page::Patrol::PatrolController;
using Page::Patrol::PatrolState;
using Page::Patrol::PatrolTopController;
using Json = nlohmann::json;

constexpr const char* NOW = "2026-12-21 10:00:00";

// A rank-5 player at home taps "みまわり"; the patrol page and everything it shows come from the
// built dev content and the dev server, as in the client.
class PatrolRoadTest : public PagesTest::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void TearDown() override {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
        LoginRoad::TearDown();
    }

    // The server's clock and the device's at `at`; the device's stands still.
    void SetTime(const std::string& at) {
        const auto time = *Engine::DateTime::TryParse(at);
        Engine::Clock::SetNow(time);
        api.SetServerTime(at);
        Zelvin::Game::GameDateTime::Reset(time);
    }

    static bool Idle() {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return !scenes || !scenes->isProgressing();
    }
    bool ReachHome(const std::string& state) {
        if (!api.SetNewPlayerState(state).Ok()) return false;
        const std::string id = RegisterPlayer();
        playerId = id;
        auto* top = BootToTitle();
        if (!top || !TakeFirstDownload(*top)) return false;
        SetTime(NOW);
        AC::Instance()->UserLogin();
        return StepUntil(
            [&] {
                auto* home = Engine::FindObjectOfType<MypageController>();
                return home && home->isLoadingFinish() && Idle();
            },
            6000);
    }
    // Home's "みまわり" through the input path, then the page ready and its tips closed.
    PatrolTopController* OpenPatrol() {
        if (!TapLabel("みまわり")) return nullptr;
        PatrolTopController* page = nullptr;
        if (!StepUntil([&] { return (page = LivePage()) != nullptr && page->Prepared() && Idle(); }))
            return nullptr;
        Step(30);
        // The tips, the first time.
        if (StepUntil([] { return !Popup::popupList().empty(); }, 60)) TestSupport::PressButton("閉じる");
        StepUntil([] { return Popup::popupList().empty(); }, 120);
        Step(10);
        return page;
    }
    static PatrolTopController* LivePage() {
        for (auto* page : Engine::FindObjectsOfType<PatrolTopController>())
            if (!page->IsDestroyPending()) return page;
        return nullptr;
    }
    static bool TapLabel(const std::string& label) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
            if (text->GetText() != label || !text->GetGameObject()->ActiveInHierarchy()) continue;
            // The text lets taps through: the tap is aimed at the button it labels.
            Engine::GameObject* target = text->GetGameObject();
            for (auto* t = target->GetTransform(); t; t = t->Parent())
                if (t->GetGameObject()->GetComponent<ButtonBase>()) {
                    target = t->GetGameObject();
                    break;
                }
            return TestSupport::TapWhenReachable(target);
        }
        return false;
    }
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    static std::vector<std::string> TopButtons() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::vector<std::string>{} : popups.back().buttons;
    }
    std::vector<Json> Posts(const std::string& endpoint) const {
        std::vector<Json> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(Json::parse(call.post));
        return posts;
    }
    int CountOf(const std::string& endpoint) const { return static_cast<int>(Posts(endpoint).size()); }
    static std::string Remain() {
        auto* patrol = PatrolController::Instance();
        return patrol && patrol->ramainTime ? patrol->ramainTime->GetText() : std::string();
    }
    // The back key through the input path.
    static void PressBack() {
        Engine::InputSimulator sim;
        sim.KeyPress(Engine::KeyCode::Escape);
        sim.Run();
    }
    // A finished patrol paid by the page's view: the banner, then the return scene started.
    PatrolController* StartReturnScene() {
        if (!OpenPatrol()) return nullptr;
        auto* patrol = PatrolController::Instance();
        if (!patrol || !StepUntil([&] { return patrol->completedPanel.Get() != nullptr; })) return nullptr;
        Step(10);
        if (!TapLabel("タップして結果を見る")) return nullptr;
        return patrol->isStoryAuto ? patrol : nullptr;
    }
    // Steps `seconds` of frames (60 a second).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The return scene from the banner to the reward popup, with shots on the way.
    void PlayReturnScene(const std::string& shotPrefix) {
        ASSERT_TRUE(StepUntil([] {
            auto* patrol = PatrolController::Instance();
            return patrol && patrol->completedPanel;
        })) << Diagnose();
        Step(20);
        bool ribbon = false;
        for (auto* text :
             PatrolController::Instance()->completedPanel->GetComponentsInChildren<Engine::Text>())
            ribbon = ribbon || text->GetText() == "ノーマル" || text->GetText() == "レア" ||
                     text->GetText() == "スーパーレア";
        EXPECT_TRUE(ribbon) << "the rarity's ribbon is in the banner";
        Screenshot(shotPrefix + "banner");
        ASSERT_TRUE(TapLabel("タップして結果を見る"));
        auto* patrol = PatrolController::Instance();
        ASSERT_TRUE(patrol->isComplete && patrol->isStoryAuto);
        const auto rows = patrol->patrolStoryList.size();
        ASSERT_GT(rows, 0u);
        // The first row comes 2.3 s after the tap, and its actors take their time.
        Seconds(2.3f + 1.2f);
        Screenshot(shotPrefix + "return_scene");
        ASSERT_TRUE(StepUntil(
            [] { return Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>() != nullptr; }, 60 * 20))
            << Diagnose();
        Step(30);
        Screenshot(shotPrefix + "photo");
    }

    std::string playerId;
};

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
    EXPECT_EQ(Remain().rfind("残り00時間59分5", 0), 0u) << Remain();
    EXPECT_FALSE(page->SelectPanel->ActiveInHierarchy());
    EXPECT_TRUE(page->PatrolendButton->GetGameObject()->ActiveInHierarchy());
    Screenshot("patrol_countdown");

    // 3599.5 s left counts as 3600 s, the 200 band, as the server counts them.
    SetTime(NOW);
    Engine::Clock::SetNow(*Engine::DateTime::TryParse(NOW) + Engine::TimeSpan::FromMilliseconds(500));
    ASSERT_TRUE(TapLabel("今すぐ完了"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "今すぐ完了"; }));
    Step(30);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"キャンセル", "OK"})) << "500 diamonds pay for 200";
    Screenshot("patrol_finish_now");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return CountOf("treasure/shortcut") == 1; })) << Diagnose();
    EXPECT_EQ(Posts("treasure/shortcut").front()["consumeNumber"], 200);
    ASSERT_TRUE(StepUntil([&] { return CountOf("treasure/view") == 2; })) << Diagnose();
    EXPECT_EQ(LocalData::User->TotalDiamond(), 300);

    PlayReturnScene("patrol_");
    ASSERT_TRUE(TestSupport::TapWhenReachable(
        Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>()->OKButton->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "アイテム獲得"; })) << Diagnose();
    Step(30);
    Screenshot("patrol_reward_popup");
    auto* oldPatrol = PatrolController::Instance();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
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
    EXPECT_EQ(patrol->GetGameObject(), rebuilt->GetGameObject());
    EXPECT_TRUE(rebuilt->SelectPanel->ActiveInHierarchy());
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
    Engine::Clock::SetNow(*Engine::DateTime::TryParse("2026-12-21 11:59:58") +
                          Engine::TimeSpan::FromMilliseconds(500));
    Step(1);
    EXPECT_EQ(Remain(), "残り00時間00分01秒");

    // Up on the device's clock, but the server's answer says a second is left: the countdown goes on.
    api.ClearCalls();
    Engine::Clock::SetNow(*Engine::DateTime::TryParse("2026-12-21 12:00:00"));
    api.SetServerTime("2026-12-21 11:59:58");
    ASSERT_TRUE(StepUntil([&] { return CountOf("time/get") == 1 && !patrol->isTimeCheck; })) << Diagnose();
    Step(2);
    EXPECT_EQ(Remain(), "残り00時間00分01秒");
    EXPECT_EQ(patrol->patrolState, PatrolState::DOING);
    EXPECT_EQ(CountOf("time/get"), 1) << "one check while one is asked";

    // Past the end on both clocks: the check confirms, the view pays, the banner comes.
    SetTime("2026-12-21 12:00:05");
    ASSERT_TRUE(StepUntil([&] { return patrol->patrolState == PatrolState::DONE && patrol->completedPanel; }))
        << Diagnose();
    EXPECT_EQ(CountOf("time/get"), 2);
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
    server.InjectFault(Tools::DevFault::WithStatus("*time/get", 500, 1));
    SetTime("2026-12-21 12:00:05");
    ASSERT_TRUE(StepUntil([&] { return patrol->isTimeCheck; }));
    // The failure comes back: the countdown does not stand at zero for good.
    ASSERT_TRUE(StepUntil([&] { return !patrol->isTimeCheck; }, 600)) << Diagnose();
    // The player declines the front's retry: the countdown asks again by itself.
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "通信タイムアウト"; })) << Diagnose();
    Step(20);
    ASSERT_TRUE(TestSupport::PressButton("いいえ"));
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
        const auto operations = sdk->Operations();
        return std::count(operations.begin(), operations.end(), "VerifyAge");
    };
    const auto before = asked();
    ASSERT_TRUE(TestSupport::PressButton("ダイヤ購入"));
    Step(60);
    EXPECT_EQ(CountOf("treasure/shortcut"), 0);
    EXPECT_EQ(asked(), before + 1) << "the diamond purchase starts with the age check";
}

TEST_F(PatrolRoadTest, ThePhotoPopupsBackKeyActsAsItsOk) {
    ASSERT_TRUE(ReachHome("patrolFinished")) << Diagnose();
    auto* patrol = StartReturnScene();
    ASSERT_TRUE(patrol) << Diagnose();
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
    EXPECT_FALSE(Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>());
    loader.Uninstall();
}

TEST_F(PatrolRoadTest, TheBackKeyDuringTheReturnSceneBuildsThePageAgain) {
    ASSERT_TRUE(ReachHome("patrolFinished")) << Diagnose();
    auto* first = LivePage();
    auto* patrol = StartReturnScene();
    ASSERT_TRUE(patrol) << Diagnose();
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
    EXPECT_EQ(live->GetGameObject(), LivePage()->GetGameObject());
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
    ASSERT_TRUE(TestSupport::PressButton("ダイヤ購入"));
    ASSERT_TRUE(StepUntil([] {
        const auto popups = TestSupport::OpenPopups();
        return !popups.empty() && popups.back().text == "すでに完了しています";
    })) << Diagnose();
    EXPECT_EQ(CountOf("treasure/shortcut"), 0);
}

TEST_F(PatrolRoadTest, ACompleteReportAsksForTheReportPage) {
    ASSERT_TRUE(ReachHome("patrolComplete")) << Diagnose();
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
