#include "Core/Application.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace Engine {
namespace {

struct AppSettings {
    std::string dataRoot;
    std::string persistent;
    std::string temporary;
    std::string package;
    std::string deviceId;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::Pump networkPump;
};

AppSettings& Settings() {
    static AppSettings settings;
    return settings;
}

std::string DefaultDataRoot() {
    if (const char* env = std::getenv("CLIENT_DATA_ROOT"); env && *env)
        return env;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/romance-client";
    }
    return (std::filesystem::temp_directory_path() / "romance-client").string();
}

void EnsureRoot() {
    auto& s = Settings();
    if (!s.dataRoot.empty())
        return;
    s.dataRoot = DefaultDataRoot();
    s.persistent = s.dataRoot + "/persistent";
    s.temporary = s.dataRoot + "/cache";
}

}  // namespace

const std::string& Application::DataRoot() {
    EnsureRoot();
    return Settings().dataRoot;
}

const std::string& Application::PersistentDataPath() {
    EnsureRoot();
    return Settings().persistent;
}

const std::string& Application::TemporaryCachePath() {
    EnsureRoot();
    return Settings().temporary;
}

const std::string& Application::StreamingAssetsPath() {
    auto& s = Settings();
    if (s.package.empty()) {
        if (const char* env = std::getenv("CLIENT_PACKAGE_PATH"); env && *env) {
            s.package = env;
        } else {
            s.package = (std::filesystem::current_path() / "package").string();
        }
    }
    return s.package;
}

void Application::SetDataRoot(std::string root) {
    auto& s = Settings();
    s.dataRoot = std::move(root);
    s.persistent = s.dataRoot + "/persistent";
    s.temporary = s.dataRoot + "/cache";
    s.deviceId.clear();
}

void Application::SetPackagePath(std::string path) {
    Settings().package = std::move(path);
}

const std::string& Application::Version() {
    static const std::string version = CLIENT_APP_VERSION;
    return version;
}

NetworkReachability Application::InternetReachability() {
    return Settings().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    Settings().reachability = reachability;
}

const std::string& Application::DeviceUniqueIdentifier() {
    auto& s = Settings();
    if (!s.deviceId.empty())
        return s.deviceId;
    std::filesystem::path file = std::filesystem::path(DataRoot()) / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        if (in >> id && id.size() == 32) {
            s.deviceId = id;
            return s.deviceId;
        }
    }
    std::random_device rd;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id(32, '0');
    for (auto& c : id)
        c = HEX[rd() % 16];
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file) << id << '\n';
    s.deviceId = id;
    return s.deviceId;
}

std::string Application::DeviceModel() {
    utsname info{};
    if (uname(&info) == 0)
        return std::string("Linux ") + info.machine;
    return "Linux";
}

std::string Application::OperatingSystem() {
    utsname info{};
    if (uname(&info) == 0)
        return std::string(info.sysname) + " " + info.release;
    return "Linux";
}

std::int64_t Application::FreeStorageBytes(const std::string& path) {
    struct statvfs st {};
    if (statvfs(path.c_str(), &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

void Application::SetNetworkPump(Pump pump) {
    Settings().networkPump = std::move(pump);
}

void Application::RunNetworkPump() {
    if (auto& pump = Settings().networkPump)
        pump();
}

void Application::ResetSettings() {
    auto& s = Settings();
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.deviceId.clear();
}

}  // namespace Engine
