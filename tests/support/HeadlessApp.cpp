/*
 * Runs the engine for tests without a window and under their control. SetUp shuts down what an
 * earlier test may have left before it configures the application anew, so that order matters.
 * RunFor goes through Step, which moves a faked clock ahead of each frame, so wall time and frame
 * time advance together.
 */
#include "HeadlessApp.h"

#include <atomic>
#include <random>

#include "Core/Application.h"
#include "Time/Clock.h"
#include "Time/Time.h"

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto name = "client-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd() % 100000);
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failures without throwing, as a destructor must not
    // throw.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

LogCapture::LogCapture() {
    Engine::Debug::SetSink([this](Engine::LogType type, std::string_view message) {
        _lines.push_back({type, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Engine::Debug::SetSink(nullptr);
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& line : _lines) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(Engine::LogType type) const {
    int n = 0;
    for (auto& line : _lines)
        n += line.type == type ? 1 : 0;
    return n;
}

void HeadlessApp::SetUp() {
    Engine::Application::Shutdown();
    Engine::Clock::Reset();
    Engine::Application::SetHeadless(true);
    Engine::Application::SetDataRoot(dataRoot.String());
}

void HeadlessApp::TearDown() {
    Engine::Application::Shutdown();
}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A faked wall clock moves with the frames, as the real one would.
        if (Engine::Clock::IsFaked()) {
            Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(Engine::Application::FixedFrameStep()));
        }
        Engine::Application::Step();
    }
}

void HeadlessApp::SetWallClock(const Engine::DateTime& now) {
    Engine::Clock::SetNow(now);
}

void HeadlessApp::RunFor(double seconds) {
    // The 1e-9 absorbs rounding in the summed frame times: 0.5 s at 1/60 s is 30 frames, and a sum
    // just below 0.5 would otherwise cost a 31st.
    double end = Engine::Time::UnscaledTime() + seconds - 1e-9;
    while (Engine::Time::UnscaledTime() < end)
        Step();
}

}  // namespace TestSupport
