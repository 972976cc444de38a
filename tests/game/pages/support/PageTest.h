#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "Assets/AssetBundle.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "LoggedInTest.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Slot.h"
#include "content/ContentIndex.h"
#include "model/DateTimeUtil.h"
#include "net/api/GameDateTime.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "pages/Features.h"
#include "scene/AppliSceneManager.h"
#include "scene/BootScene.h"
#include "scene/SceneLoader.h"
#include "scene/SceneManager.h"
#include "scene/SceneRoot.h"
#include "scene/SceneTransitionController.h"
#include "ui/Popup.h"
#include "ui/UISceneHooks.h"
#include "ui/WidgetTemplates.h"

namespace PagesTest {

// One page on a 1136 × 640 canvas with an event system, every feature registered as the client
// registers them, a logged-in player on the dev server; the player's taps go through the input
// path (a raycast), never through a handler.
class PageTest : public LoggedInTest {
protected:
    bool _servesBundles = false;

    void SetUp() override {
        LoggedInTest::SetUp();
        auto attached = AttachCanvas();
        ASSERT_TRUE(attached) << attached.GetError().message;
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
        // As the client composes it: the popups' share of the back key, the header's and
        // footer's page changes.
        UISceneHooks::Install();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        for (const auto& popup : Popup::popupList())
            if (popup) Engine::Object::Destroy(popup->GetGameObject());
        AC::ResetOverlays();
        UISceneHooks::Uninstall();
        Slots::ResetAll();
        Engine::RenderSystem::Detach();
        LoggedInTest::TearDown();
        // The next test in this process starts with a fresh download queue: one a failed
        // catalogue fetch paused (no retry popup answers it here) would hold every later request.
        Zelvin::Game::DownloadAssetManager::Reset();
        Zelvin::Game::DownloadManager::Reset();
        // Bundles stay open by name for the process: the next test opens its own.
        if (_servesBundles) Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    // The loopback server hands out the bundles of the content built in `builtContent` and the
    // catalogues are read, as after the first-run download: pictures, popup bodies and figures
    // come as in the client, none of them fetched yet.
    void ServeBundlesFrom(const std::string& builtContent) {
        namespace fs = std::filesystem;
        for (const char* folder : {"App", "assets"}) {
            std::error_code error;
            fs::create_directory_symlink(fs::path(builtContent) / folder, contentRoot.Path() / folder, error);
            ASSERT_FALSE(error) << folder << ": " << error.message();
        }
        using Zelvin::Game::DownloadAssetManager;
        _servesBundles = true;
        Zelvin::Game::DownloadManager::Reset();
        DownloadAssetManager::Reset();
        auto& delivery = DownloadAssetManager::Instance();
        delivery.Initialize(DownloadAssetManager::DownloadLocation::Remote);
        delivery.SettingConnectParam(server.BaseUrl() + "/assets", "1");
        bool ready = false, failed = false;
        delivery.DownloadCSV(
            [&] {
                DownloadAssetManager::Instance().Prepare([&] { ready = true; }, [&](auto) { failed = true; });
            },
            [&](auto) { failed = true; });
        ASSERT_TRUE(StepUntil([&] { return ready || failed; }, 6000));
        ASSERT_TRUE(ready) << "the catalogues of the built content were not read";
    }

    // The page `pageName` as the client opens it: the template its page bundle in the dev
    // content names, under the canvas, started with `param`. Null (and a test failure) when the
    // bundle or its template is missing.
    template <class Root>
    Root* Open(const std::string& pageName, Zelvin::Game::Scene::TransferParamPtr param = nullptr) {
        const std::string name = PageTemplate(pageName);
        EXPECT_FALSE(name.empty()) << "no page bundle with a template for " << pageName;
        if (name.empty()) return nullptr;
        auto* root = Engine::Instantiate(name, canvas->GetTransform());
        EXPECT_NE(root, nullptr) << "template " << name << " of page " << pageName << " is not registered";
        auto* page = root ? root->GetComponent<Root>() : nullptr;
        if (page) page->Create(std::move(param), pageName);
        return page;
    }
    // The template the dev content's page bundle for `pageName` holds as its main content.
    static std::string PageTemplate(const std::string& pageName) {
        static const auto index = Tools::ReadContentIndex(PAGES_CONTENT_SOURCE);
        const std::string bundle = AppliPrefabSceneLoader::BundleName(pageName);
        for (const auto& entry : index.index.value("bundles", nlohmann::ordered_json::array())) {
            if (entry.value("name", std::string()) != bundle) continue;
            for (const auto& asset : entry.value("assets", nlohmann::ordered_json::array()))
                if (asset.value("name", std::string()) == AppliPrefabSceneLoader::MAIN_CONTENT)
                    return asset.value("template", std::string());
        }
        return {};
    }

    // Taps the object at `path` (GameObject::Find) and runs the frames the tap takes.
    bool Tap(std::string_view path) {
        Engine::InputSimulator sim;
        if (!sim.Tap(path)) return false;
        sim.Run();
        return true;
    }
    // How many calls the dev server took on `endpoint`.
    int Count(const std::string& endpoint) const {
        int n = 0;
        for (const auto& call : api.Calls())
            n += call.endpoint == endpoint;
        return n;
    }
    // The page drawn through a main camera with the client's sorting layers, as the client draws
    // pages under the tutorial's overlay and figures.
    void DrawThroughMainCamera() {
        AC::DeclareSortingLayers();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = Zelvin::Game::Scene::BootScene::MAIN_CAMERA_SIZE;
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
    }
    // What the client last posted to `endpoint`; null when it posted nothing there.
    nlohmann::ordered_json LastPost(const std::string& endpoint) const {
        nlohmann::ordered_json post;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) post = nlohmann::ordered_json::parse(call.post, nullptr, false);
        return post;
    }
    // Taps where the shown text `label` is, so the button under it gets the click.
    bool TapLabel(const std::string& label) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
            if (text->GetText() != label || !text->GetGameObject()->ActiveInHierarchy()) continue;
            Engine::InputSimulator sim;
            if (!sim.Tap(text->GetGameObject())) return false;
            sim.Run();
            return true;
        }
        return false;
    }

    void Shot(const std::string& name) { TestSupport::SaveScreenshot(PAGE_SCREENSHOTS, name); }

    // The page the navigator was last asked to change to, and its record.
    static std::string ChangedTo() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        const auto& last = controller ? controller->latestTransitionParam : nullptr;
        return last ? last->sceneName : std::string();
    }
    template <class Param>
    static std::shared_ptr<Param> ChangedWith() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        const auto& last = controller ? controller->latestTransitionParam : nullptr;
        return last ? std::dynamic_pointer_cast<Param>(last->transferParam) : nullptr;
    }
    // Stops the change a tap started, so the test goes on on the page it has.
    void AbortChange() {
        AppliSceneManager::Instance()->AbortSceneTransition();
        StepUntil([] { return !Zelvin::Game::SceneManager::Instance()->isProgressing(); }, 600);
        Step(2);
    }

    // The device's clocks and the server's at `at`; the device's stand still, so a page reads
    // exactly `at`. ResetClocks (in the fixture's tear-down) lets them run again.
    void SetTime(const std::string& at) {
        const auto time = *Engine::DateTime::TryParse(at);
        Engine::Clock::SetNow(time);
        api.SetServerTime(at);
        Zelvin::Game::GameDateTime::Reset(time);
    }
    static void ResetClocks() {
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Utils::DateTimeUtil::Reset();
        Engine::Clock::Reset();
    }

    Engine::Canvas* canvas = nullptr;
};

}  // namespace PagesTest
