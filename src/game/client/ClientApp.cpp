#include "client/ClientApp.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "Twitter/TwitterClient.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "app/Config.h"
#include "client/PlayScriptRunner.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "net/api/APIManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixApi.h"
#include "pages/Features.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "ui/UIPresenter.h"
#include "ui/UISceneHooks.h"
#include "ui/WidgetTemplates.h"
#include "ui/debug/DebugMenu.h"

namespace {

constexpr const char* AUTO_START_SCRIPT = R"(# A new player's first start.
tap "タップしてスタート"
tap "同意する"
tap "ランダムで決める"
tap "OK"
expect text "以下の内容で設定しますか"
tap "OK"
expect text "データダウンロード"
tap "OK"
)";

struct Composition {
    bool composed = false;
    bool renderAttached = false;
    std::uint64_t frames = 0;
    Engine::ObjectRef<Engine::EventSystem> eventSystem;
    std::unique_ptr<PlayScriptRunner> player;
};

Composition& State() {
    static Composition state;
    return state;
}

// The payment SDK the process uses, and its signer on every API request.
void InstallPaymentSdk(const ClientOptions& options) {
    Platform::Payment::PaymentSdk::SetDefaultFactory([options] {
        auto settings = Platform::Payment::SandboxSettings::Defaults();
        if (!options.sdkSandbox.empty()) settings.folder = options.sdkSandbox;
        // The dev server beside the content host confirms purchases and keeps the ledger.
        if (!options.contentHost.empty()) settings.gameServerUrl = options.contentHost + "/api/platform";
        if (!options.sdkContent.empty()) {
            if (auto loaded = settings.LoadContent(options.sdkContent); !loaded)
                Engine::Debug::LogError("payment sandbox: " + loaded.GetError().message);
        }
        return std::make_unique<Platform::Payment::SandboxPaymentSdk>(std::move(settings));
    });
    Orbix::OrbixApi::InstallRequestSigner();
}

// The sharing client the report page finds through the app container.
void InstallTwitterClient(const ClientOptions& options) {
    const std::string host = options.twitterHost.empty() ? options.contentHost : options.twitterHost;
    Orbix::AppContainer::Bind<Platform::Twitter::ITwitterClient>(
        std::make_shared<Platform::Twitter::TwitterClient>(
            Platform::Twitter::TwitterSettings{host, host, host}));
}

void RegisterPageTemplates() {
    RegisterWidgetTemplates();
    Page::RegisterFeatures();
}

// The boot scene's start-up pieces: the boot root with the title page, the notification starter.
void AddStartUp(Engine::GameObject& root) {
    auto* initializer = root.AddComponent<AppliInitializer>();
    initializer->topPrefab = Engine::Resources::Load<Engine::TemplateAsset>(AppliInitializer::TOP_PAGE);
    root.AddComponent<AppliNotification>();
    AppliInitializer::AddStartUpAnimation();
}

// The debug menu and the framework log to the engine console and the menu's console.
void AddDebugMenu(Engine::GameObject& root) {
    Zelvin::Debug::RegisterDebugMenuTemplates();
    Zelvin::Debug::Logger::SetWriter(std::make_shared<Zelvin::Debug::KilnConsoleWriter>(),
                                     std::make_shared<Zelvin::Debug::LogTextWriter>());
    root.AddComponent<ZelvinDebugGameSample::DebugMenuSample>();
}

// One event system for the whole run: every page and popup is reached through it, whatever
// scene is loaded.
Engine::EventSystem* CreateEventSystem() {
    auto* go = Engine::GameObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<Engine::EventSystem>();
}

}  // namespace

PlayScript ClientApp::AutoStartScript() {
    return PlayScript::Parse(AUTO_START_SCRIPT, "auto-start").Value();
}

Engine::Status ClientApp::Compose(const ClientOptions& options) {
    auto& state = State();
    CLIENT_ASSERT(!state.composed);
    Engine::Application::SetHeadless(options.headless);
    // A played script takes screenshots, so it draws even without a window.
    if (options.window || options.render || options.play) {
        Engine::RenderOptions render = options.renderOptions;
        render.target =
            options.window ? Engine::RenderOptions::Target::Window : Engine::RenderOptions::Target::Headless;
        render.windowTitle = WINDOW_TITLE;
        if (auto attached = Engine::RenderSystem::Attach(render); !attached) return attached.GetError();
        state.renderAttached = true;
    }
    state.composed = true;
    state.frames = options.frames;
    // Local time comes from /etc/localtime; saying so once spares glibc a check per conversion.
    setenv("TZ", ":/etc/localtime", 0);
    if (!options.contentHost.empty()) Config::ContentHost() = options.contentHost;
    // Until the master bundle is delivered at login, master tables come from the built-in resources.
    auto& master = Zelvin::Game::MasterDataManager::Instance();
    master.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    master.SetBasePath(std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER));
    InstallPaymentSdk(options);
    InstallTwitterClient(options);
    RegisterPageTemplates();
    UIPresenter::Install();
    // The header's and footer's page changes and the popups' share of the back key.
    UISceneHooks::Install();
    state.eventSystem = Engine::ObjectRef<Engine::EventSystem>(CreateEventSystem());
    Zelvin::Game::Scene::BootScene::Register(nullptr,
                                             [debugMenu = options.debugMenu](Engine::GameObject& root) {
                                                 AddStartUp(root);
                                                 if (debugMenu) AddDebugMenu(root);
                                             });
    if (options.play) {
        PlayScriptRunner::Options play;
        play.screenshotDir = options.renderOptions.screenshotDir.empty()
                                 ? Engine::Application::DataRoot() + "/screenshots"
                                 : options.renderOptions.screenshotDir;
        play.syncDir = options.playSyncDir.empty() ? play.screenshotDir : options.playSyncDir;
        play.quitAtEnd = !options.keepRunning;
        state.player = std::make_unique<PlayScriptRunner>(*options.play, std::move(play));
    }
    Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
    Engine::Debug::Log("client " + Engine::Application::Version() + " started; data in " +
                       Engine::Application::DataRoot());
    return Engine::Success();
}

int ClientApp::Run() {
    auto& state = State();
    Engine::Application::Run(state.frames);
    if (state.player && state.player->GetState() == PlayScriptRunner::State::Failed) return 1;
    return 0;
}

PlayScriptRunner* ClientApp::Player() {
    return State().player.get();
}

void ClientApp::Shutdown() {
    auto& state = State();
    state.player.reset();
    // The API manager's request runner is registered with the update hub, an engine object: it
    // must go while the world still exists, not among the static destructors after it.
    Zelvin::Game::APIManager::Reset();
    UISceneHooks::Uninstall();
    UIPresenter::Uninstall();
    Engine::Application::Shutdown();
    if (state.renderAttached) Engine::RenderSystem::Detach();
    state = Composition{};
}
