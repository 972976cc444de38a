#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/AssetBundle.h"
#include "Assets/TemplateAsset.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "LoginState.h"
#include "Net/WebRequestManager.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "Payment/PaymentSdk.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "SocialLogin/SocialLoginKit.h"
#include "UI/EventSystem.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "media/ISoundAssetDelivery.h"
#include "model/AppliTemporarySaveDataObject.h"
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
#include "pages/title/RegisterTitle.h"
#include "pages/title/TopController.h"
#include "pages/title/UserRegistController.h"
#include "scene/AppliSceneManager.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "startup/LoginRouting.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"
#include "ui/UISceneHooks.h"

namespace PagesTest {

// The canvas, the presenter and a boot scene whose start-up opens the title page; `extra` adds
// to the boot scene's root. False when the canvas cannot be attached.
inline bool InstallTitleBoot(std::function<void(Engine::GameObject&)> extra = nullptr) {
    if (!AttachCanvas()) return false;
    UIPresenter::Install();
    // As the client composes it: the popups take their share of the back key.
    UISceneHooks::Install();
    // Only the title feature: these roads end where the home page is named.
    Page::RegisterTitle();
    Zelvin::Game::Scene::BootScene::Register(nullptr, [extra = std::move(extra)](Engine::GameObject& root) {
        root.AddComponent<AppliInitializer>()->topPrefab =
            Engine::Resources::Load<Engine::TemplateAsset>(AppliInitializer::TOP_PAGE);
        // The client's composition keeps one event system; the road carries its own so taps land.
        root.AddComponent<Engine::EventSystem>();
        if (extra) extra(root);
    });
    return true;
}

// Taps the title's `button` (its whole-screen "StartButton", a menu button such as
// "MigrationButton") through the input path once nothing covers it; false when it stays covered.
inline bool TapTitle(std::string_view button) {
    auto* target = Engine::GameObject::Find(button);
    return target && TestSupport::TapWhenReachable(target);
}
inline bool TapStart() {
    return TapTitle("StartButton");
}

// Inside the dev content's first event (which the login chain asks about) and outside its
// login-time challenge windows (12:00-13:59 and 21:00-23:59).
inline constexpr const char* ROAD_SERVER_TIME = "2026-12-20 10:00:00";

// From the title page through the login chain, against the dev server serving the built content
// and the game API, frame by frame.
class LoginRoad : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ResetState();
        AC::RecordStandInCalls(true);
        ASSERT_TRUE(server.Start(BUILT_CONTENT).Ok());
        ASSERT_TRUE(api.Install().Ok());
        // What the login chain asks depends on the day and hour (a running event, a login-time
        // challenge this server holds no tables to accept): a clock of its own keeps the road the
        // same on any day at any hour.
        api.SetServerTime(std::string(ROAD_SERVER_TIME));
        Config::ContentHost() = server.BaseUrl();
        Engine::Application::SetPackagePath(std::string(BUILT_CONTENT) + "/package");
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        InstallSdk();
        Platform::SocialLogin::SocialLoginKit::Install(std::make_unique<TestSupport::FakeSocialLogin>());
        tutorialRoute = LoginRouting::ChangeTutorialScene().Install([this] { ++tutorialCalls; });
        ASSERT_TRUE(InstallTitleBoot([this](Engine::GameObject& root) { ExtendBoot(root); }));
        RegisterPages();
    }
    void TearDown() override {
        UISceneHooks::Uninstall();
        UIPresenter::Uninstall();
        Engine::RenderSystem::Detach();
        Engine::WebRequestManager::Reset();
        server.Stop();
        ResetState();
        AC::RecordStandInCalls(false);
        HeadlessApp::TearDown();
    }
    static void ResetState() {
        ResetLoginState();
        Platform::SocialLogin::SocialLoginKit::Reset();
    }
    // Further pages a road opens, registered before the boot scene.
    virtual void RegisterPages() {}
    // Adds to the boot scene's root (the start-up animation of the real program).
    virtual void ExtendBoot(Engine::GameObject&) {}
    // The scripted fake; a road that needs the SDK's own account rules installs the sandbox.
    virtual void InstallSdk() {
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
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
    // Taps start on the title and takes the first-run download it offers; false when either stalls.
    bool TakeFirstDownload(Page::Top::TopController&) {
        if (!TapStart()) return false;
        if (!StepUntil([&] { return OpenPopup() != nullptr; })) return false;
        OpenPopup()->Close();
        bool downloaded = false;
        AppliDownloadAssetManager::Instance().ExecuteAll([&] { downloaded = true; });
        return StepUntil([&] { return downloaded; }, 6000);
    }
    // Taps start on the title of a device without a player and agrees to the terms; false where
    // the terms, or the profile popup after them, do not come.
    bool StartAndAgreeToTerms() {
        if (!TapStart()) return false;
        if (!StepUntil([] { return PopupTitled("利用規約") != nullptr; })) return false;
        if (!TestSupport::PressButton("同意する")) return false;
        return StepUntil([] { return PopupTitled("プロフィール設定") != nullptr; });
    }
    // Puts the initial bundles on the device, as an earlier run would have.
    void DownloadInitialBundles() {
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
    }
    // The popup opened last, when it has this title.
    static Popup* PopupTitled(const std::string& title) {
        const auto& list = Popup::popupList();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            auto* popup = it->Get();
            if (!popup) continue;
            return popup->titleText.Get() && popup->titleText.Get()->GetText() == title ? popup : nullptr;
        }
        return nullptr;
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
    static void Screenshot(const std::string& name) { TestSupport::SaveScreenshot(SCREENSHOT_DIR, name); }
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
    ::Slot<void()>::Token tutorialRoute;
};

}  // namespace PagesTest
