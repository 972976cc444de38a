#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zelvin::Game::Sound {

// What sound needs of the asset layer: whether the catalogue lists a raw asset, and its download
// to local storage. The start-up installs the download facade's (DownloadAssetSoundDelivery).
class ISoundAssetDelivery {
public:
    using OnDownloaded = std::function<void(const std::string& localPath)>;
    using OnFailed = std::function<void(const std::string& error)>;

    virtual ~ISoundAssetDelivery() = default;
    [[nodiscard]] virtual bool FindDownloadAssetInfo(const std::string& assetName) = 0;
    // Exactly one of the callbacks runs, never within this call.
    virtual void DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded,
                                OnFailed onFailed) = 0;

    static void Install(std::shared_ptr<ISoundAssetDelivery> delivery);
    // None installed: every download fails.
    [[nodiscard]] static ISoundAssetDelivery* Current();

    // Answers a download at the next frame with the local path, or fails it when the path is empty.
    static void AnswerNextFrame(std::string localPath, std::string assetName, OnDownloaded onDownloaded,
                                OnFailed onFailed);
};

// Raw assets as files below a folder ("raw/audio/sound.acf" → <root>/raw/audio/sound.acf), each
// download answered at the next frame. Names listed in `failing` fail as a broken download would.
class FolderSoundAssetDelivery final : public ISoundAssetDelivery {
public:
    explicit FolderSoundAssetDelivery(std::string root) : _root(std::move(root)) {}
    [[nodiscard]] bool FindDownloadAssetInfo(const std::string& assetName) override;
    void DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded, OnFailed onFailed) override;

    std::vector<std::string> failing;
    // Every asset name asked for, in order.
    std::vector<std::string> requested;

private:
    std::string _root;
};

}  // namespace Zelvin::Game::Sound
