// The process ends from wherever it happens to be, with the engine running, pages and singletons
// alive and a transfer in flight: returning without the shut-down, or std::exit from inside a
// frame. Either must end cleanly (under the sanitizers: no use after free among the static
// destructors). Each way runs in a child copy of this program.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/TimerManager.h"
#include "net/api/APIManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"

namespace {

// A host that takes connections and never answers, so the settings download stays in flight.
std::string SilentHost() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0)
        return {};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Everything a running client holds: the facade with a download under way, the API client, the
// asset delivery, a timer, objects kept across scenes.
void StartTheClient() {
    Engine::Application::SetHeadless(true);
    // The parent's folder, which it removes once the child is gone.
    const char* root = std::getenv("EXIT_SCENARIO_ROOT");
    Engine::Application::SetDataRoot(root ? root : std::filesystem::temp_directory_path().string());
    Config::ContentHost() = SilentHost();
    Zelvin::Game::DownloadManager::Instance().timeout = 600.0f;
    (void)Zelvin::Game::APIManager::Instance();
    auto& assets = Zelvin::Game::DownloadAssetManager::Instance();
    assets.Initialize(Zelvin::Game::DownloadAssetManager::DownloadLocation::Remote);
    AC::Instance()->DownloadSettingFile([] {});
    (void)TimerManager::SetTimeout([] {}, 600.0f);
    auto* kept = Engine::GameObject::Create("kept");
    Engine::Object::DontDestroyOnLoad(kept);
    for (int i = 0; i < 5; ++i)
        Engine::Application::Step();
}

// Run only as children of the test below.
TEST(ExitScenario, DISABLED_ReturnWithoutShutdown) {
    StartTheClient();
}

// The game's singletons built before anything of the engine, so at exit they are destroyed after
// the engine's state, whatever their destructors still touch.
TEST(ExitScenario, DISABLED_ReturnWithSingletonsOlderThanTheEngine) {
    Platform::Payment::PaymentSdk::SetDefaultFactory([] {
        auto settings = Platform::Payment::SandboxSettings::Defaults();
        settings.folder = std::string(std::getenv("EXIT_SCENARIO_ROOT")) + "/sdk";
        return std::make_unique<Platform::Payment::SandboxPaymentSdk>(std::move(settings));
    });
    (void)Zelvin::Game::APIManager::Instance();
    (void)Zelvin::Game::DownloadManager::Instance();
    (void)Zelvin::Game::DownloadAssetManager::Instance();
    StartTheClient();
    // Its answers are stepped by a frame hook, which its destructor removes.
    (void)Platform::Payment::PaymentSdk::Get();
    Engine::Application::Step();
}

TEST(ExitScenario, DISABLED_ExitFromInsideAFrame) {
    StartTheClient();
    (void)Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, [] { std::exit(0); });
    Engine::Application::Step();
    ADD_FAILURE() << "the frame did not exit";
}

TEST(ExitAnywhere, EachWayOfEndingTheProcessEndsCleanly) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    TestSupport::TempDir root;
    ::setenv("EXIT_SCENARIO_ROOT", root.String().c_str(), 1);
    for (const char* scenario :
         {"ReturnWithoutShutdown", "ReturnWithSingletonsOlderThanTheEngine", "ExitFromInsideAFrame"}) {
        SCOPED_TRACE(scenario);
        const std::string command =
            "'" + self + "' --gtest_also_run_disabled_tests --gtest_filter='ExitScenario.DISABLED_" +
            scenario + "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
