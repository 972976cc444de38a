#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Process-wide facts and settings of the running application. Paths live under one data root
// (--data-root, else $CLIENT_DATA_ROOT, else ~/.local/share/romance-client).
class Application {
public:
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    // The package folder: built-in resources and streaming assets.
    static const std::string& StreamingAssetsPath();
    static const std::string& DataRoot();
    static void SetDataRoot(std::string root);
    static void SetPackagePath(std::string path);

    static const std::string& Version();
    static std::string_view Platform() { return "Android"; }

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Stable per data root: created once and kept in the data root.
    static const std::string& DeviceUniqueIdentifier();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // Free bytes of the file system that holds `path`, or -1 when it cannot be read.
    static std::int64_t FreeStorageBytes(const std::string& path);

    // Called once per frame by the loop after routines resume (web transfers live here).
    using Pump = std::function<void()>;
    static void SetNetworkPump(Pump pump);
    static void RunNetworkPump();

    // Back to the defaults; for tests.
    static void ResetSettings();
};

}  // namespace Engine
