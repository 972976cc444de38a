#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "Json/Json.h"
#include "Net/WebRequest.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "media/AppliSoundManager.h"
#include "net/platform/OrbixApi.h"

namespace {

constexpr const char* USAGE =
    "usage: client [options]\n"
    "  --frames N          stop after N frames (0: run until asked to quit)\n"
    "  --headless          step fixed 1/60 s frames as fast as possible, no window\n"
    "  --data-root DIR     where save data and caches live (default $CLIENT_DATA_ROOT,\n"
    "                      else ~/.local/share/romance-client)\n"
    "  --package DIR       the package folder with built-in resources and streaming assets\n"
    "  --content-host URL  the content host serving the settings file\n"
    "  --sdk-sandbox DIR   the payment SDK sandbox's state folder (default: under the data\n"
    "                      root); two data roots sharing one act as two devices\n"
    "  --sdk-content DIR   the sandbox's products and rules (default: the package's platform/)\n"
    "  --help              show this text\n";

struct Options {
    std::uint64_t frames = 0;
    bool headless = false;
    std::string contentHost;
    std::string sdkSandbox;
    std::string sdkContent;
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

// Until the start-up sequence exists: fetch the settings file from the content host and print it.
class SettingsProbe : public Engine::Behaviour {
public:
    std::string contentHost;

protected:
    void Start() override {
        std::string url = contentHost + "/App/Client/" + Engine::Application::Version() + "/setting.json";
        _request = std::make_unique<Engine::WebRequest>(url);
        Engine::ObjectRef<SettingsProbe> self(this);
        _request->SetOnCompleted([self] {
            if (auto* probe = self.Get()) probe->Report();
        });
        if (auto sent = _request->Send(); !sent)
            Engine::Debug::LogError("settings file: " + sent.GetError().message);
    }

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

    void Report() {
        if (_request->IsNetworkError() || _request->IsHttpError()) {
            Engine::Debug::LogError("settings file: " + _request->Url() +
                                    " failed: " + _request->ErrorText() + " (status " +
                                    std::to_string(_request->ResponseCode()) + ")");
        } else {
            std::printf("settings file %s:\n%s\n", _request->Url().c_str(), Masked(_request->Text()).c_str());
            std::fflush(stdout);
        }
    }
    std::unique_ptr<Engine::WebRequest> _request;
};

bool ParseCount(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (!text[0] || *end || text[0] == '-') return false;
    out = value;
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
            options.headless = true;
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
    // Local time comes from /etc/localtime; saying so once spares glibc a check per conversion.
    setenv("TZ", ":/etc/localtime", 0);
    if (options.contentHost.empty()) {
        if (const char* env = std::getenv("CLIENT_CONTENT_HOST"); env && *env) options.contentHost = env;
    }
    InstallPaymentSdk(options);
    Engine::SceneManager::RegisterScene("boot", [host = options.contentHost](Engine::Scene&) {
        auto* boot = Engine::GameObject::Create("Boot");
        if (!host.empty()) boot->AddComponent<SettingsProbe>()->contentHost = host;
        // The sheets shipped in the package play until the home screen switches to downloads.
        Zelvin::Game::AppliSoundManager::Instance()->Initialize(nullptr, true);
    });
    Engine::SceneManager::LoadScene("boot");
    Engine::Debug::Log("client " + Engine::Application::Version() + " started; data in " +
                       Engine::Application::DataRoot());
    Engine::Application::Run(options.frames);
    Engine::Application::Shutdown();
    return 0;
}
