#pragma once

#include <string>

namespace Platform::Notifications {

// The install-attribution service: each tracked event is a line appended to a local log file
// ("<data root>/attribution.log": unix time, token, revenue, currency).
class InstallAttribution {
public:
    static void Track(const std::string& eventToken, double revenue = 0, const std::string& currency = "");
    [[nodiscard]] static std::string LogFile();
};

}  // namespace Platform::Notifications
