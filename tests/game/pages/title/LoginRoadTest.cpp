#include <gtest/gtest.h>

#include <algorithm>

#include "Audio/AudioMixer.h"
#include "LoginRoad.h"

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

    top->OnClickStart();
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
                                        "resource/get", "battle/main/progress", "battle/eventstory/progress",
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
    OpenPopup()->OnClickButton(0);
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
    top->OnClickStart();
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
    top->OnClickStart();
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

}  // namespace
