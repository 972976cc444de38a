#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "Assets/AssetBundle.h"
#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "Net/WebRequestManager.h"
#include "Payment/PaymentSdk.h"
#include "Render/RenderSystem.h"
#include "SocialLogin/SocialLoginKit.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "masterdata/tables/DTOContainers.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"
#include "pages/title/TopController.h"
#include "scene/AppliSceneManager.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "startup/LoginRouting.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"

namespace {

// From the title page through the login chain, against the dev server serving the built content
// and the game API, frame by frame.
class LoginRoadTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ResetState();
        ASSERT_TRUE(server.Start(BUILT_CONTENT).Ok());
        ASSERT_TRUE(api.Install().Ok());
        Config::ContentHost() = server.BaseUrl();
        Engine::Application::SetPackagePath(std::string(BUILT_CONTENT) + "/package");
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
        Platform::SocialLogin::SocialLoginKit::Install(std::make_unique<TestSupport::FakeSocialLogin>());
        LoginRouting::ChangeTutorialScene() = [this] { ++tutorialCalls; };
        Engine::RenderOptions options;
        options.width = Config::CANVAS_WIDTH;
        options.height = Config::CANVAS_HEIGHT;
        ASSERT_TRUE(Engine::RenderSystem::Attach(options));
        UIPresenter::Install();
        Page::Top::TopController::RegisterTemplate();
        Zelvin::Game::Scene::BootScene::Register(nullptr, [](Engine::GameObject& root) {
            root.AddComponent<AppliInitializer>()->topPrefab =
                Engine::Resources::Load<Engine::TemplateAsset>(AppliInitializer::TOP_PAGE);
        });
    }
    void TearDown() override {
        UIPresenter::Uninstall();
        Engine::RenderSystem::Detach();
        Engine::WebRequestManager::Reset();
        server.Stop();
        ResetState();
        HeadlessApp::TearDown();
    }
    static void ResetState() {
        LoginRouting::Reset();
        Orbix::OrbixManeger::SetInstance(nullptr);
        Orbix::OrbixApi::initialized = false;
        Orbix::AppContainer::Reset();
        Platform::Payment::PaymentSdk::Reset();
        Platform::SocialLogin::SocialLoginKit::Reset();
        Zelvin::Game::APIManager::Reset();
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Zelvin::Game::DownloadManager::Reset();
        Zelvin::Game::DownloadAssetManager::Reset();
        AppliDownloadAssetManager::Initialize();
        LocalData::Url.reset();
        LocalData::User.reset();
        // Login switches master data to the delivered bundle.
        Zelvin::Game::MasterDataManager::Reset();
        Zelvin::Game::DTOCache::Reset();
        Zelvin::MasterData::IAssetDelivery::SetCurrent(nullptr);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    template <class Predicate>
    bool StepUntil(Predicate&& predicate, int frameLimit = 3000) {
        for (int i = 0; i < frameLimit; ++i) {
            if (predicate()) return true;
            Step();
            auto& manager = Engine::WebRequestManager::Instance();
            if (manager.ActiveCount() > 0) manager.Wait(2);
        }
        return predicate();
    }
    // A player the server knows, stored on this device as after an earlier run.
    std::string RegisterPlayer() {
        auto& manager = Zelvin::Game::APIManager::Instance();
        EXPECT_TRUE(manager.Initialize(Zelvin::Networking::API::APISystem::KilnWeb).Ok());
        manager.SetBaseURL(server.BaseUrl() + "/api");
        auto request = manager.CreateRegisterRequest().Value();
        request->SetData({"テスト", "山田", "花子"});
        bool done = false;
        request->Send([&](const auto&) { done = true; }, nullptr);
        EXPECT_TRUE(StepUntil([&] { return done; }));
        const std::string id = Zelvin::Game::ZelvinSaveData::Data().playerID;
        // The SDK knows the account under the same id.
        sdk->SetDefault("QueryXUserId",
                        TestSupport::ScriptedAnswer::Value(Platform::Payment::UserIdRecord{id}));
        sdk->SetDefault("Authorize", TestSupport::ScriptedAnswer::Done());
        sdk->authorized = true;
        return id;
    }
    Page::Top::TopController* BootToTitle() {
        Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
        Page::Top::TopController* top = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            top = Engine::FindObjectOfType<Page::Top::TopController>();
            return top && top->IsInteractive();
        }));
        return top;
    }
    static Popup* OpenPopup() {
        for (const auto& ref : Popup::popupList())
            if (auto* popup = ref.Get()) return popup;
        return nullptr;
    }
    static std::string BodyText(Popup& popup) {
        std::string text;
        if (auto* body = popup.bodyInstanceObject.Get())
            for (auto* label : body->GetComponentsInChildren<Engine::Text>(true))
                text += label->GetText();
        return text;
    }
    static void Screenshot(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        ASSERT_TRUE(Engine::RenderSystem::SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    std::string Diagnose() const {
        std::string text;
        for (const auto& call : api.Calls())
            text += call.endpoint + " -> " + std::to_string(call.result) + "\n";
        for (const auto& request : server.Requests())
            text += request.method + " " + request.path + " " + request.fault + "\n";
        for (const auto& call : AC::StandInCalls())
            text += "facade " + call + "\n";
        for (const auto& line : log.Lines())
            text += line.message + "\n";
        return text;
    }
    // Whether login challenges are sent depends on the time of day against the dev content's daily
    // challenges: the rest of the road must not.
    static std::vector<std::string> WithoutLoginChallenges(std::vector<std::string> names) {
        std::erase(names, std::string("challenge/achieve"));
        return names;
    }
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> names;
        for (const auto& call : api.Calls())
            names.push_back(call.endpoint);
        return names;
    }

    Tools::DevServer server;
    Tools::GameApi api{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    TestSupport::FakePaymentSdk* sdk = nullptr;
    int tutorialCalls = 0;
};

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

TEST_F(LoginRoadTest, APlayerInTheTutorialIsRoutedToTheTutorial) {
    const std::string playerId = RegisterPlayer();
    api.ClearCalls();
    // The initial bundles are on the device already.
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    bool downloaded = false;
    AC::Instance()->DownloadSettingFile([&] {
        Zelvin::Game::DownloadAssetManager::Instance().Initialize(
            Zelvin::Game::DownloadAssetManager::DownloadLocation::Remote);
        Zelvin::Game::DownloadAssetManager::initial()->SetResourceVersion("1");
        Zelvin::Game::DownloadAssetManager::partial()->SetResourceVersion("1");
        LocalData::Url->UpdateURL();
        AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
    });
    ASSERT_TRUE(StepUntil([&] { return downloaded; }, 6000));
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
}

}  // namespace
