#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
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
#include "masterdata/accessors/MasterDataManager.h"
#include "media/AppliSoundManager.h"
#include "net/api/APIManager.h"
#include "net/platform/OrbixApi.h"
#include "scene/BootScene.h"
#include "ui/WidgetTemplates.h"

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
    Engine::RenderOptions renderOptions;
};

// Until the start-up sequence exists: the payment SDK the process uses, and its signer on every
// API request.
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

// Until the start-up sequence exists: fetch the settings file from the content host, print it and
// say on screen how it went; the button fetches it again.
class SettingsProbe : public Engine::Behaviour {
public:
    std::string contentHost;
    Engine::ObjectRef<Engine::Text> status;

    void Fetch() {
        if (_request && !_request->IsDone()) return;
        SetStatus("設定ファイルを読み込み中…", Engine::Color::white());
        std::string url = contentHost + "/App/Client/" + Engine::Application::Version() + "/setting.json";
        _request = std::make_unique<Engine::WebRequest>(url);
        Engine::ObjectRef<SettingsProbe> self(this);
        _request->SetOnCompleted([self] {
            if (auto* probe = self.Get()) probe->Report();
        });
        if (auto sent = _request->Send(); !sent) {
            Engine::Debug::LogError("settings file: " + sent.GetError().message);
            SetStatus("設定ファイル: 送信できません", Engine::Color::red());
        }
    }

protected:
    void Start() override { Fetch(); }

private:
    // App secrets stay out of the terminal.
    static std::string Masked(const std::string& text) {
        auto json = Engine::Json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            return "(not a JSON object, " + std::to_string(text.size()) + " bytes)";
        for (auto& [key, value] : json.items()) {
            std::string lower = key;
            for (auto& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower.find("secret") != std::string::npos && value.is_string() &&
                !value.get<std::string>().empty()) {
                value = "***";
            }
        }
        return json.dump(2);
    }

    void SetStatus(std::string text, Engine::Color color) {
        if (auto* label = status.Get()) {
            label->SetText(std::move(text));
            label->SetColor(color);
        }
    }

    void Report() {
        if (_request->IsNetworkError() || _request->IsHttpError()) {
            Engine::Debug::LogError("settings file: " + _request->Url() +
                                    " failed: " + _request->ErrorText() + " (status " +
                                    std::to_string(_request->ResponseCode()) + ")");
            SetStatus(
                "設定ファイル: 読み込みに失敗しました (" + std::to_string(_request->ResponseCode()) + ")",
                Engine::Color::red());
        } else {
            std::printf("settings file %s:\n%s\n", _request->Url().c_str(), Masked(_request->Text()).c_str());
            std::fflush(stdout);
            SetStatus("設定ファイル: OK (" + std::to_string(_request->Text().size()) + " バイト)",
                      Engine::Color::green());
        }
    }
    std::unique_ptr<Engine::WebRequest> _request;
};

Engine::RectTransform* Stretch(Engine::GameObject* go, Engine::Vector2 min, Engine::Vector2 max) {
    auto* rt = go->transform()->AsRect();
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Engine::Text* Label(Engine::Transform* parent, const char* name, std::string text, int size,
                    Engine::Vector2 min, Engine::Vector2 max) {
    auto* go = Engine::GameObject::CreateUI(name, parent);
    Stretch(go, min, max);
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->SetColor(Engine::Color::white());
    label->raycastTarget = false;
    return label;
}

// The boot screen at the design size: a title, the settings status and a reload button.
void BuildBootScreen(const std::string& contentHost) {
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* root = Engine::GameObject::CreateUI("BootCanvas");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>();
    auto* background = Engine::GameObject::CreateUI("Background", root->transform());
    Stretch(background, {0, 0}, {1, 1});
    background->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.16f, 0.12f, 0.22f, 1});
    Label(root->transform(), "Title", WINDOW_TITLE, 48, {0, 0.6f}, {1, 0.8f});
    Label(root->transform(), "Version", "version " + Engine::Application::Version(), 20, {0, 0.52f},
          {1, 0.6f});
    auto* status =
        Label(root->transform(), "Status", contentHost.empty() ? "コンテンツホストが指定されていません" : "",
              24, {0, 0.38f}, {1, 0.48f});
    auto* buttonGo = Engine::GameObject::CreateUI("ReloadButton", root->transform());
    auto* buttonRect = Stretch(buttonGo, {0.5f, 0.2f}, {0.5f, 0.2f});
    buttonRect->SetSizeDelta({320, 72});
    buttonGo->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.85f, 0.35f, 0.55f, 1});
    auto* button = buttonGo->AddComponent<Engine::Button>();
    Label(buttonGo->transform(), "Label", "もう一度読み込む", 28, {0, 0}, {1, 1});
    if (contentHost.empty()) return;
    auto* probe = root->AddComponent<SettingsProbe>();
    probe->contentHost = contentHost;
    probe->status = Engine::ObjectRef<Engine::Text>(status);
    button->onClick.AddListener([self = Engine::ObjectRef<SettingsProbe>(probe)] {
        if (auto* p = self.Get()) p->Fetch();
    });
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

}  // namespace

int main(int argc, char** argv) {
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
    // Until asset delivery is in, master tables come from the built-in resources.
    auto& master = Zelvin::Game::MasterDataManager::Instance();
    master.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    master.SetBasePath(std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER));
    InstallPaymentSdk(options);
    RegisterWidgetTemplates();
    Zelvin::Game::Scene::BootScene::Register([host = options.contentHost](Engine::Scene&) {
        BuildBootScreen(host);
        // The sheets shipped in the package play until the home screen switches to downloads.
        Zelvin::Game::AppliSoundManager::Instance()->Initialize(nullptr, true);
    });
    Engine::SceneManager::LoadScene(Zelvin::Game::Scene::BootScene::NAME);
    Engine::Debug::Log("client " + Engine::Application::Version() + " started; data in " +
                       Engine::Application::DataRoot());
    Engine::Application::Run(options.frames);
    // The API manager's request runner is registered with the update hub, an engine object: it
    // must go while the world still exists, not among the static destructors after it.
    Zelvin::Game::APIManager::Reset();
    Engine::Application::Shutdown();
    Engine::RenderSystem::Detach();
    return 0;
}
