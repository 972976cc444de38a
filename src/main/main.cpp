#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Resources.h"
#include "Core/Scene.h"
#include "Json/Json.h"
#include "Net/WebRequest.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "Render/RenderSystem.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/Config.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "media/AppliSoundManager.h"
#include "net/api/APIManager.h"
#include "net/platform/OrbixApi.h"
#include "pages/download/DownloadController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"
#include "pages/menu/ItemListTemplate.h"
#include "pages/menu/MenuTemplate.h"
#include "pages/menu/SettingTemplate.h"
#include "pages/purchase/PurchaseController.h"
#include "pages/title/TopController.h"
#include "pages/title/UserRegistController.h"
#include "scene/BootScene.h"
#include "startup/AppliInitializer.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"
#include "ui/WidgetTemplates.h"
#include "ui/debug/DebugMenu.h"

namespace {

constexpr const char* USAGE =
    "usage: client [options]\n"
    "  --frames N          stop after N frames (0: run until asked to quit)\n"
    "  --headless          step fixed 1/60 s frames as fast as possible, no window\n"
    "  --data-root DIR     where save data and caches live (default $CLIENT_DATA_ROOT,\n"
    "                      else ~/.local/share/romance-client)\n"
    "  --package DIR       the package folder with built-in resources and streaming assets\n"
    "  --content-host URL  the content host serving the settings file\n"
    "  --window            open a window (1136 x 640, resizable) and play with mouse and keyboard:\n"
    "                      left button = touch, wheel = scroll, Escape = back, F12 = screenshot\n"
    "  --render            draw every frame without a window (software rendering)\n"
    "  --screen WxH        screen size in pixels (default 1136x640)\n"
    "  --screenshot-every N  write a PNG screenshot every N frames (implies --render)\n"
    "  --screenshot-at F[,F...]  write a PNG screenshot at these frame numbers (implies --render)\n"
    "  --screenshot-dir DIR  where screenshots go (default <data root>/screenshots);\n"
    "                      files are named frame-<frame number>.png\n"
    "  --sdk-sandbox DIR   the payment SDK sandbox's state folder (default: under the data\n"
    "                      root); two data roots sharing one act as two devices\n"
    "  --sdk-content DIR   the sandbox's products and rules (default: the package's platform/)\n"
    "  --auto-start        tap start as soon as the title page takes taps, then accept the\n"
    "                      terms, register with random names and accept the initial download\n"
    "                      (scripted runs)\n"
    "  --debug-menu        add the debug menu and console (F1 opens it) to a release build;\n"
    "                      development builds have it already\n"
    "  --help              show this text\n"
    "`make run` opens the window when $DISPLAY or $WAYLAND_DISPLAY is set; otherwise it runs\n"
    "headless and writes a screenshot every 60 frames to <data root>/screenshots/.\n";

constexpr const char* WINDOW_TITLE = "Romance Client";

struct Options {
    std::uint64_t frames = 0;
    bool headless = false;
    bool window = false;
    bool render = false;
    std::string contentHost;
    std::string sdkSandbox;
    std::string sdkContent;
    bool autoStart = false;
    bool debugMenu = CLIENT_DEBUG_MENU != 0;
    Engine::RenderOptions renderOptions;
};

// Scripted runs: taps start once the title page takes taps, then answers the start-up's questions
// the way a new player would (accepts the terms, draws random names and confirms them, accepts
// the initial download).
class AutoStart : public Engine::Behaviour {
protected:
    void Update() override {
        if (!_started) {
            auto* top = Engine::FindObjectOfType<Page::Top::TopController>();
            if (!top || !top->IsInteractive()) return;
            Engine::Debug::Log("auto start: tapping start");
            top->OnClickStart();
            _started = true;
            return;
        }
        // One answer at a time, each on a popup that has settled for a few frames.
        const auto& open = Popup::popupList();
        Popup* last = open.empty() ? nullptr : open.back().Get();
        if (last != _seen) {
            _seen = last;
            _settle = 0;
            return;
        }
        if (!last || ++_settle < SETTLE_FRAMES) return;
        const std::string title = last->titleText ? last->titleText.Get()->GetText() : std::string();
        if (title == "利用規約") {
            Press(*last, "同意する");
        } else if (title == "プロフィール設定") {
            auto* page = Engine::FindObjectOfType<Page::UserRegist::UserRegistController>();
            if (page && page->_userRegistPopup.Get() == last) {
                if (auto* body = page->Body()) body->NameSetButton();
            }
            Press(*last, "OK");
        } else if (title == "データダウンロード") {
            Press(*last, "OK");
        }
    }

private:
    static constexpr int SETTLE_FRAMES = 20;
    void Press(Popup& popup, const std::string& label) {
        if (!popup.options || !popup.options->buttonInfoList) return;
        const auto& buttons = *popup.options->buttonInfoList;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].title != label) continue;
            Engine::Debug::Log("auto start: pressing " + label);
            _seen = nullptr;
            popup.OnClickButton(i);
            return;
        }
    }
    bool _started = false;
    Popup* _seen = nullptr;
    int _settle = 0;
};

// The payment SDK the process uses, and its signer on every API request.
void InstallPaymentSdk(const Options& options) {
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

// The boot scene's start-up pieces: the boot root with the title page, the notification starter,
// the popups' presenter. `autoStart` taps start as soon as the title takes taps.
void AddStartUp(Engine::GameObject& root, bool autoStart) {
    auto* initializer = root.AddComponent<AppliInitializer>();
    initializer->topPrefab = Engine::Resources::Load<Engine::TemplateAsset>(AppliInitializer::TOP_PAGE);
    root.AddComponent<AppliNotification>();
    AppliInitializer::AddStartUpAnimation();
    if (autoStart) root.AddComponent<AutoStart>();
}

// The debug menu and the framework log to the engine console and the menu's console.
void AddDebugMenu(Engine::GameObject& root) {
    Zelvin::Debug::RegisterDebugMenuTemplates();
    Zelvin::Debug::Logger::SetWriter(std::make_shared<Zelvin::Debug::KilnConsoleWriter>(),
                                     std::make_shared<Zelvin::Debug::LogTextWriter>());
    root.AddComponent<ZelvinDebugGameSample::DebugMenuSample>();
}

bool ParseCount(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (!text[0] || *end || text[0] == '-') return false;
    out = value;
    return true;
}

bool ParseFrameList(const char* text, std::set<std::uint64_t>& out) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string item(rest.substr(0, comma));
        std::uint64_t frame = 0;
        if (!ParseCount(item.c_str(), frame)) return false;
        out.insert(frame);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
        if (rest.empty()) return false;
    }
    return !out.empty();
}

bool ParseSize(const char* text, int& width, int& height) {
    unsigned w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%ux%u%c", &w, &h, &tail) != 2) return false;
    if (w == 0 || h == 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

int RunClient(int argc, char** argv) {
    Engine::Application::SetDataFolderName("romance-client");
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: %s needs a value\n%s", name, USAGE);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--frames") {
            if (!ParseCount(value("--frames"), options.frames)) {
                std::fprintf(stderr, "client: --frames takes a whole number\n");
                return 2;
            }
        } else if (arg == "--headless") {
            // The later of --headless and --window wins, so a script's default can be overridden.
            options.headless = true;
            options.window = false;
        } else if (arg == "--window") {
            options.window = true;
            options.headless = false;
        } else if (arg == "--render") {
            options.render = true;
        } else if (arg == "--screen") {
            if (!ParseSize(value("--screen"), options.renderOptions.width, options.renderOptions.height)) {
                std::fprintf(stderr, "client: --screen takes WIDTHxHEIGHT, for example 1136x640\n");
                return 2;
            }
        } else if (arg == "--screenshot-every") {
            if (!ParseCount(value("--screenshot-every"), options.renderOptions.screenshotEvery)) {
                std::fprintf(stderr, "client: --screenshot-every takes a whole number\n");
                return 2;
            }
            options.render = true;
        } else if (arg == "--screenshot-at") {
            if (!ParseFrameList(value("--screenshot-at"), options.renderOptions.screenshotAt)) {
                std::fprintf(stderr, "client: --screenshot-at takes frame numbers separated by commas\n");
                return 2;
            }
            options.render = true;
        } else if (arg == "--screenshot-dir") {
            options.renderOptions.screenshotDir = value("--screenshot-dir");
        } else if (arg == "--data-root") {
            Engine::Application::SetDataRoot(value("--data-root"));
        } else if (arg == "--package") {
            Engine::Application::SetPackagePath(value("--package"));
        } else if (arg == "--content-host") {
            options.contentHost = value("--content-host");
        } else if (arg == "--sdk-sandbox") {
            options.sdkSandbox = value("--sdk-sandbox");
        } else if (arg == "--auto-start") {
            options.autoStart = true;
        } else if (arg == "--debug-menu") {
            options.debugMenu = true;
        } else if (arg == "--sdk-content") {
            options.sdkContent = value("--sdk-content");
        } else {
            std::fprintf(stderr, "client: unknown option %s\n%s", argv[i], USAGE);
            return 2;
        }
    }

    Engine::Application::SetHeadless(options.headless);
    if (options.window || options.render) {
        options.renderOptions.target =
            options.window ? Engine::RenderOptions::Target::Window : Engine::RenderOptions::Target::Headless;
        options.renderOptions.windowTitle = WINDOW_TITLE;
        if (auto attached = Engine::RenderSystem::Attach(options.renderOptions); !attached) {
            std::fprintf(stderr, "client: %s\n", attached.GetError().message.c_str());
            return 1;
        }
    }
    // Local time comes from /etc/localtime; saying so once spares glibc a check per conversion.
    setenv("TZ", ":/etc/localtime", 0);
    if (options.contentHost.empty()) {
        if (const char* env = std::getenv("CLIENT_CONTENT_HOST"); env && *env) options.contentHost = env;
    }
    if (!options.contentHost.empty()) Config::ContentHost() = options.contentHost;
    // Until the master bundle is delivered at login, master tables come from the built-in resources.
    auto& master = Zelvin::Game::MasterDataManager::Instance();
    master.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    master.SetBasePath(std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER));
    InstallPaymentSdk(options);
    RegisterWidgetTemplates();
    UIPresenter::Install();
    Page::Top::TopController::RegisterTemplate();
    Page::Download::DownloadController::RegisterTemplate();
    Page::UserRegist::UserRegistController::RegisterTemplate();
    Page::Mypage::RegisterMypageTemplate();
    Page::PresentBox::RegisterPresentTemplate();
    Page::Menu::RegisterMenuTemplate();
    Page::ItemList::RegisterItemListTemplate();
    Page::RegisterSettingTemplate();
    Page::Purchase::PurchaseController::RegisterTemplate();
    Zelvin::Game::Scene::BootScene::Register(
        nullptr, [autoStart = options.autoStart, debugMenu = options.debugMenu](Engine::GameObject& root) {
            AddStartUp(root, autoStart);
            if (debugMenu) AddDebugMenu(root);
        });
    Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
    Engine::Debug::Log("client " + Engine::Application::Version() + " started; data in " +
                       Engine::Application::DataRoot());
    Engine::Application::Run(options.frames);
    // The API manager's request runner is registered with the update hub, an engine object: it
    // must go while the world still exists, not among the static destructors after it.
    Zelvin::Game::APIManager::Reset();
    UIPresenter::Uninstall();
    Engine::Application::Shutdown();
    Engine::RenderSystem::Detach();
    return 0;
}

}  // namespace

// Whatever escapes the client ends it with a message and a failure status instead of an abort;
// the engine's state outlives the static destructors, so ending here is safe.
int main(int argc, char** argv) {
    try {
        return RunClient(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "client: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "client: stopped by an unexpected error\n");
    }
    return 1;
}
