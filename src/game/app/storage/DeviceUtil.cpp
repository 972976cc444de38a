/*
 * Translates the engine's platform name through a fixed table and passes on the application
 * version.
 */
#include "app/storage/DeviceUtil.h"

#include <array>
#include <utility>

#include "Core/Application.h"

namespace Zelvin::Util {

std::optional<std::string> DeviceUtil::PlatformName() {
    return GetPlatform(Engine::Application::Platform());
}

std::optional<std::string> DeviceUtil::GetPlatform(std::string_view platform) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> NAMES{{
        {"Android", "Android"},
        {"IPhonePlayer", "iOS"},
        {"WindowsPlayer", "Windows"},
        {"OSXPlayer", "OSX"},
        {"WebGLPlayer", "WebGL"},
    }};
    for (const auto& [engineName, name] : NAMES) {
        // The match is exact, letter case included: "IPhonePlayer" gives "iOS", while
        // "iphoneplayer" runs through the table and ends as none.
        if (engineName == platform) return std::string(name);
    }
    return std::nullopt;
}

std::string DeviceUtil::AppliVersion() {
    return Engine::Application::Version();
}

}  // namespace Zelvin::Util
