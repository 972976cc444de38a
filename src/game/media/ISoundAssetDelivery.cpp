/*
 * Holds the one installed delivery and implements the folder-backed one. A folder download records
 * the name, works out a local path or an empty string for failure, and leaves the callback to
 * AnswerNextFrame, which runs it from a one-shot frame hook.
 */
#include "media/ISoundAssetDelivery.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Core/Application.h"

namespace Zelvin::Game::Sound {
namespace {

std::shared_ptr<ISoundAssetDelivery>& Installed() {
    static std::shared_ptr<ISoundAssetDelivery> delivery;
    return delivery;
}

// Asset names stay below the root.
bool SafeName(const std::string& name) {
    // An absolute name would replace the root when joined to it, and a backslash separates folders
    // on some platforms only, so it is refused everywhere. "raw/a..b" passes, "raw/../b" does not,
    // as only a whole ".." part counts.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void ISoundAssetDelivery::Install(std::shared_ptr<ISoundAssetDelivery> delivery) {
    Installed() = std::move(delivery);
}

ISoundAssetDelivery* ISoundAssetDelivery::Current() {
    // The pointer is borrowed: a later Install drops the reference that was held here.
    return Installed().get();
}

bool FolderSoundAssetDelivery::FindDownloadAssetInfo(const std::string& assetName) {
    // With an error code the check answers false on a file system error instead of throwing.
    std::error_code ec;
    return SafeName(assetName) &&
           std::filesystem::is_regular_file(std::filesystem::path(_root) / assetName, ec);
}

void FolderSoundAssetDelivery::DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded,
                                              OnFailed onFailed) {
    requested.push_back(assetName);
    bool fails = std::find(failing.begin(), failing.end(), assetName) != failing.end() ||
                 !FindDownloadAssetInfo(assetName);
    std::string path = fails ? std::string{} : (std::filesystem::path(_root) / assetName).string();
    AnswerNextFrame(std::move(path), assetName, std::move(onDownloaded), std::move(onFailed));
}

void ISoundAssetDelivery::AnswerNextFrame(std::string localPath, std::string assetName,
                                          OnDownloaded onDownloaded, OnFailed onFailed) {
    // The hook's id is known only after AddFrameHook returns, so the callback shares a cell that
    // is filled in afterwards.
    auto token = std::make_shared<int>(0);
    *token = Engine::Application::AddFrameHook(
        Engine::FramePhase::Input,
        [token, localPath, assetName, ok = std::move(onDownloaded), ko = std::move(onFailed)] {
            Engine::Application::RemoveFrameHook(*token);
            if (localPath.empty()) {
                if (ko) ko("download of " + assetName + " failed");
            } else if (ok) {
                ok(localPath);
            }
        });
}

}  // namespace Zelvin::Game::Sound
