#include <gtest/gtest.h>

#include <algorithm>

#include "Audio/AudioMixer.h"
#include "LoginRoad.h"
#include "front/AppliAPIManager.h"
#include "front/QuestStaticClass.h"
#include "masterdata/tables/DTOCardContainer.h"
#include "net/api/messages/ResourceGetRequest.h"

namespace {

using LoginRoadTest = PagesTest::LoginRoad;

TEST_F(LoginRoadTest, TheStartUpAppliesTheVolumesSavedInAnEarlierRun) {
    using Type = Zelvin::Game::EnumList::SettingType;
    LocalData::Load();
    for (auto [type, value] : {std::pair{Type::BGM, 0}, {Type::SE, 25}, {Type::VOICE, 100}}) {
        auto row = std::make_shared<User::UserSetting>();
        row->masterId = static_cast<int>(type);
        row->value = value;
        LocalData::User->Setting.push_back(row);
    }
    ASSERT_TRUE(LocalData::Save().Ok());
    LocalData::Reset();
    AppliTemporarySaveData::Reset();

    ASSERT_TRUE(BootToTitle());
    auto& mixer = Engine::AudioMixer::Get();
    EXPECT_FLOAT_EQ(mixer.BusVolume(mixer.Bus("BGM")), 0.0f);
    EXPECT_FLOAT_EQ(mixer.BusVolume(mixer.Bus("SE")), 0.25f);
    EXPECT_FLOAT_EQ(mixer.BusVolume(mixer.Bus("VOICE")), 1.0f);
}

TEST_F(LoginRoadTest, AReturningPlayerLogsInDownloadsTheInitialDataAndReachesTheHomePage) {
    const std::string playerId = RegisterPlayer();
    ASSERT_FALSE(playerId.empty());
    ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
    api.ClearCalls();
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->_idText.Get()->GetText(), playerId);

    EXPECT_TRUE(PagesTest::TapStart());
    // A fresh device lacks the initial bundles: the chain asks before downloading them.
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() != nullptr; })) << Diagnose();
    Step(30);
    Screenshot("download-confirm");
    EXPECT_EQ(OpenPopup()->titleText.Get()->GetText(), "データダウンロード");
    const std::string body = BodyText(*OpenPopup());
    EXPECT_NE(body.find("MBのゲームデータをダウンロードします。"), std::string::npos) << body;
    EXPECT_NE(body.find("<color=#FF6666FF>"), std::string::npos) << body;
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"maintenance/get", "user/login", "resource/get"}));
    ASSERT_TRUE(LocalData::User);
    EXPECT_EQ(LocalData::User->playerId.value_or(""), playerId);
    EXPECT_FALSE(LocalData::User->IsTutorial());

    // What the download page does: everything initial, then the login again.
    OpenPopup()->Close();
    bool downloaded = false;
    AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }, 6000));
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
    EXPECT_EQ(WithoutLoginChallenges(Endpoints()),
              (std::vector<std::string>{"maintenance/get", "user/login", "resource/get", "user/login",
                                        "resource/get", "quest/main/progress", "quest/daily/progress",
                                        "battle/main/progress", "battle/eventstory/progress",
                                        "challenge/progress"}));

    // Back from the background: the server clock is asked for again (then the login challenges).
    api.ClearCalls();
    Engine::Application::SetPaused(true);
    Step();
    EXPECT_TRUE(api.Calls().empty());  // going away sends nothing
    Engine::Application::SetPaused(false);
    ASSERT_TRUE(StepUntil([&] { return !api.Calls().empty(); })) << Diagnose();
    Step(30);
    EXPECT_EQ(WithoutLoginChallenges(Endpoints()), std::vector<std::string>{"time/get"});
}

// Renewed resources while nothing is missing on the device: straight on to the login, no
// "0.0MB" download offer.
TEST_F(LoginRoadTest, ResourceRenewalWithNothingMissingLogsInAgain) {
    const std::string playerId = RegisterPlayer();
    ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    DownloadInitialBundles();
    api.ClearCalls();

    AC::PopupResourceRenew();
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() != nullptr; }));
    Step(30);
    Screenshot("resource-renewal");
    EXPECT_EQ(OpenPopup()->titleText.Get()->GetText(), "リソース更新");
    EXPECT_EQ(BodyText(*OpenPopup()), "リソース更新あります");
    ASSERT_TRUE(TestSupport::PressButton(TestSupport::OpenPopups().back().buttons.at(0)));
    ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
    const auto endpoints = Endpoints();
    ASSERT_GE(endpoints.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(endpoints.begin(), endpoints.begin() + 3),
              (std::vector<std::string>{"resource/get", "user/login", "resource/get"}));
    for (const auto& ref : Popup::popupList()) {
        if (auto* popup = ref.Get()) {
            EXPECT_NE(popup->titleText.Get()->GetText(), "データダウンロード");
        }
    }
}

TEST_F(LoginRoadTest, APlayerInTheTutorialIsRoutedToTheTutorial) {
    const std::string playerId = RegisterPlayer();
    api.ClearCalls();
    // The initial bundles are on the device already.
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    DownloadInitialBundles();
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return tutorialCalls > 0; })) << Diagnose();
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(LocalData::User && LocalData::User->IsTutorial());
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "");
}

TEST_F(LoginRoadTest, AFirstStartFetchesTheCataloguesThenMasterDataThenTheInitialBundles) {
    const std::string playerId = RegisterPlayer();
    ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    server.ResetCounters();
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() != nullptr; })) << Diagnose();
    EXPECT_EQ(OpenPopup()->titleText.Get()->GetText(), "データダウンロード");

    // The content host's files asked for so far, by their last path element.
    auto fetched = [&] {
        std::vector<std::string> files;
        for (const auto& request : server.Requests())
            if (request.path.find("/Android/") != std::string::npos)
                files.push_back(request.path.substr(request.path.rfind('/') + 1));
        return files;
    };
    using Zelvin::Game::DownloadAssetManager;
    auto initial = DownloadAssetManager::initial();
    auto partial = DownloadAssetManager::partial();
    auto master = DownloadAssetManager::Instance().FindDownloadAssetInfo("master");
    ASSERT_TRUE(master && initial->FindAssetInfo("root") && partial->FindAssetInfo("root"));
    EXPECT_EQ(fetched(), (std::vector<std::string>{
                             initial->csvFileName(), initial->FindAssetInfo("root")->hash,
                             partial->csvFileName(), partial->FindAssetInfo("root")->hash, master->hash}))
        << Diagnose();

    // Master tables now come from the delivered bundle.
    auto& tables = Zelvin::Game::MasterDataManager::Instance();
    EXPECT_NE(dynamic_cast<Zelvin::MasterData::AssetBundleBinaryLoader*>(&tables.loader()), nullptr);
    auto cards = tables.FindOrLoad<::DTO::DTOCardContainer>("card", "");
    ASSERT_TRUE(cards) << Diagnose();
    EXPECT_TRUE(cards->ContainsKey(1001));

    // The other initial bundles follow; the master bundle is not fetched again.
    OpenPopup()->Close();
    bool downloaded = false;
    AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }, 6000));
    const auto files = fetched();
    EXPECT_EQ(std::count(files.begin(), files.end(), master->hash), 1);
    EXPECT_GT(files.size(), 5u);
    EXPECT_FALSE(DownloadAssetManager::Instance().IsExistInitialDownloadAsset());

    // With a catalogue stored, the next request names its version.
    const std::string stored = initial->version->resourceVersion();
    ASSERT_FALSE(stored.empty());
    api.ClearCalls();
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
    int named = 0;
    for (const auto& call : api.Calls()) {
        EXPECT_EQ(call.resourceVersionHeader, stored) << call.endpoint;
        ++named;
    }
    EXPECT_GT(named, 0);
}

// The login road of a player with the initial data on the device, to the home page.
class SessionRoadTest : public LoginRoadTest {
protected:
    void LogInToHome() {
        const std::string playerId = RegisterPlayer();
        ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
        auto* top = BootToTitle();
        ASSERT_TRUE(top);
        DownloadInitialBundles();
        EXPECT_TRUE(PagesTest::TapStart());
        ASSERT_TRUE(StepUntil([&] { return AppliSceneManager::Instance()->pageName == "mypage"; }))
            << Diagnose();
        ASSERT_TRUE(Settled());
    }
    // Every request answered and the login chain through to its last progress request.
    bool Settled() {
        const bool ok = StepUntil([&] {
            const auto names = Endpoints();
            return Zelvin::Game::APIManager::Instance().RequestCount() == 0 &&
                   std::find(names.begin(), names.end(), "challenge/progress") != names.end();
        });
        Step(30);
        return ok && Zelvin::Game::APIManager::Instance().RequestCount() == 0;
    }
    // The session runs out at the server: the next `endpoint` call answers 40020.
    void Expire(const std::string& endpoint) { api.InjectResult(endpoint, 40020, "セッション切れ"); }
};

// Each expiry in a run authorises once and logs in again; none ends on the title page.
TEST_F(SessionRoadTest, EverySessionExpiryInARunAuthorisesAgainAndLeadsHome) {
    LogInToHome();
    // The event progress fetched on the way is forgotten by the next login.
    int eventCallbacks = 0;
    QuestStaticClass::GetUserEventQuestProgress(7, [&] { ++eventCallbacks; });
    ASSERT_TRUE(StepUntil([&] { return eventCallbacks == 1; })) << Diagnose();
    EXPECT_TRUE(QuestStaticClass::IsGotEventQuestProgress(7));
    QuestStaticClass::GetUserEventQuestProgress(7, [&] { ++eventCallbacks; });
    EXPECT_EQ(eventCallbacks, 2);  // fetched since the last reset: at once, no request

    for (int expiry = 1; expiry <= 2; ++expiry) {
        SCOPED_TRACE("expiry " + std::to_string(expiry));
        api.ClearCalls();
        Expire("battle/main/progress");
        int answered = 0;
        AC::Instance()->GetRehearsalProgress([&] { ++answered; });
        ASSERT_TRUE(Settled()) << Diagnose();
        EXPECT_EQ(answered, 0);  // the refused step's own callback never runs
        EXPECT_EQ(
            WithoutLoginChallenges(Endpoints()),
            (std::vector<std::string>{"battle/main/progress", "user/authorize", "user/login", "resource/get",
                                      "quest/main/progress", "quest/daily/progress", "battle/main/progress",
                                      "battle/eventstory/progress", "challenge/progress"}))
            << Diagnose();
        EXPECT_TRUE(TestSupport::OpenPopups().empty()) << TestSupport::OpenPopups().front().text;
        EXPECT_EQ(AppliSceneManager::Instance()->pageName, "mypage");
        EXPECT_FALSE(QuestStaticClass::IsGotEventQuestProgress(7));
    }
}

// A server that refuses again right after a re-authorisation still ends on the title page.
TEST_F(SessionRoadTest, ALoginRefusedRightAfterItsReauthorisationGoesToTheTitle) {
    LogInToHome();
    api.ClearCalls();
    api.InjectResult("user/login", 40020, "セッション切れ", 2);
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); })) << Diagnose();
    Step(10);
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"user/login", "user/authorize", "user/login"}));
    const auto open = TestSupport::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].text, "認証に失敗しました。");
}

// The first start of a device: an expiry before the initial download and another after it each
// authorise once.
TEST_F(SessionRoadTest, AnExpiryAfterTheInitialDownloadAuthorisesAgain) {
    const std::string playerId = RegisterPlayer();
    ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    api.ClearCalls();
    Expire("resource/get");
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return PopupTitled("データダウンロード") != nullptr; })) << Diagnose();
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"maintenance/get", "user/login", "resource/get",
                                                     "user/authorize", "user/login", "resource/get"}));
    // What the download page does: everything initial, then the login again.
    OpenPopup()->Close();
    bool downloaded = false;
    AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }, 6000));
    api.ClearCalls();
    Expire("user/login");
    AC::Instance()->UserLogin();
    ASSERT_TRUE(Settled()) << Diagnose();
    EXPECT_EQ(WithoutLoginChallenges(Endpoints()),
              (std::vector<std::string>{"user/login", "user/authorize", "user/login", "resource/get",
                                        "quest/main/progress", "quest/daily/progress", "battle/main/progress",
                                        "battle/eventstory/progress", "challenge/progress"}))
        << Diagnose();
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "mypage");
}

// A step of the chain whose request cannot be made offers the retry instead of stalling.
TEST_F(SessionRoadTest, AStepWhoseRequestCannotBeMadeOffersTheRetry) {
    LogInToHome();
    api.ClearCalls();
    auto& save = Zelvin::Game::ZelvinSaveData::Data();
    const std::string playerId = save.playerID;
    save.playerID.clear();
    int answered = 0;
    AC::Instance()->GetRehearsalProgress([&] { ++answered; });
    auto open = TestSupport::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "通信エラー");
    EXPECT_EQ(open[0].text, "通信を開始できませんでした。\nリトライしますか？");
    EXPECT_EQ(open[0].buttons, (std::vector<std::string>{"いいえ", "はい"}));
    EXPECT_TRUE(api.Calls().empty());
    save.playerID = playerId;
    ASSERT_TRUE(TestSupport::PressButton("はい"));
    ASSERT_TRUE(StepUntil([&] { return answered == 1; })) << Diagnose();
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"battle/main/progress"});
}

// Start-up leaves API requests the API client's own stall limit.
TEST_F(LoginRoadTest, RequestsMadeAfterStartUpWaitThirtySecondsWithoutProgress) {
    ASSERT_TRUE(BootToTitle());
    auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>();
    ASSERT_TRUE(created);
    EXPECT_FLOAT_EQ(created.Value()->timeout(), 30.0f);
}

// The first-start download question: a large frame, and its buttons act before it closes.
TEST_F(LoginRoadTest, TheInitialDownloadQuestionIsLargeAndActsBeforeItCloses) {
    const std::string playerId = RegisterPlayer();
    ASSERT_TRUE(api.SetTutorialAt(playerId, "2031-01-01 00:00:00"));
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return PopupTitled("データダウンロード") != nullptr; })) << Diagnose();
    auto* popup = PopupTitled("データダウンロード");
    ASSERT_TRUE(popup->options);
    EXPECT_FALSE(popup->options->allowAutoClose);
    EXPECT_EQ(popup->options->size, PopupTypes::Size::L);
    auto* frame = popup->popupObject.Get();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTransform()->AsRect()->SizeDelta().x,
              PopupTypes::DefaultSizeList()[PopupTypes::Size::L].x);
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    // Cancel returns to the title page first; the question closes after it.
    bool openWhenLeaving = false;
    const auto before = AC::BackTopPageStep().Installed();
    {
        auto watch = AC::BackTopPageStep().Install([&, before] {
            openWhenLeaving = Popup::popupList().size() == 1 && Popup::popupList().back().Get() == popup &&
                              popup->GetGameObject()->ActiveSelf();
            if (before) before();
        });
        ASSERT_TRUE(TestSupport::PressButton("キャンセル"));
    }
    AC::BackTopPageStep().Install(before).Release();
    EXPECT_TRUE(openWhenLeaving);
    ASSERT_TRUE(StepUntil([] { return TestSupport::OpenPopups().empty(); })) << Diagnose();
}

}  // namespace
