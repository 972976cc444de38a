/*
 * Appends each tracked event as one tab-separated line to a local log, opening and closing the
 * file on every call.
 */
#include "Notifications/InstallAttribution.h"

#include <filesystem>
#include <fstream>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Time/Clock.h"

namespace Platform::Notifications {

std::string InstallAttribution::LogFile() {
    return (std::filesystem::path(Engine::Application::DataRoot()) / "attribution.log").string();
}

void InstallAttribution::Track(const std::string& eventToken, double revenue, const std::string& currency) {
    // Append mode creates a missing file but not a missing directory; then only a warning is
    // logged and the event is lost.
    std::ofstream out(LogFile(), std::ios::app);
    if (!out) {
        Engine::Debug::LogWarning("attribution: cannot append to " + LogFile());
        return;
    }
    out << Engine::Clock::UnixSeconds() << '\t' << eventToken << '\t' << revenue << '\t' << currency << '\n';
}

}  // namespace Platform::Notifications
