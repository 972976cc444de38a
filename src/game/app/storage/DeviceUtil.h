#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelvin::Util {

// The platform name of request headers and asset addresses, and the application version.
class DeviceUtil {
public:
    static std::optional<std::string> PlatformName();
    // "Android", "iOS", "Windows", "OSX" or "WebGL" for the engine's player platform names
    // ("Android", "IPhonePlayer", "WindowsPlayer", "OSXPlayer", "WebGLPlayer"); none otherwise,
    // editors included.
    static std::optional<std::string> GetPlatform(std::string_view platform);
    static std::string AppliVersion();
};

}  // namespace Zelvin::Util
