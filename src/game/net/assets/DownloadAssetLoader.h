#pragma once

#include <map>
#include <memory>
#include <string>

#include "net/assets/BundleCSV.h"
#include "net/assets/DownloadBundleInfo.h"
#include "net/assets/ErrorType.h"
#include "net/assets/LoadedBundleContainers.h"

namespace Zelvin::Networking::DownloadAsset {

using ContainerPtr = std::shared_ptr<ILoadedBundleContainer>;

// Opens stored bundles and keeps each in a container until it is released.
class IDownloadAssetLoader {
public:
    virtual ~IDownloadAssetLoader() = default;
    virtual ContainerPtr Load(const std::string& bundleName, ErrorType& error) = 0;
    virtual ContainerPtr FindLoadedBundle(const std::string& bundleName) const = 0;
    // A renewed bundle that is loaded is unloaded (not forced), so the next load opens the new file.
    virtual void DownloadBundlePostProcess(const DownloadBundleInfo& info, bool isRenewed) = 0;
    virtual void UpdateContainer(std::shared_ptr<IBundleCSV> container) = 0;
    virtual void DestroyBundle(const std::string& bundleName, bool isForce) = 0;
    virtual void DestroyBundleAll(bool isForce) = 0;
    virtual void AutoRelease(bool isForce) = 0;
    [[nodiscard]] virtual bool IsLoadedBundle(const std::string& bundleName) const = 0;
};

class DownloadAssetLoader : public IDownloadAssetLoader {
public:
    ContainerPtr FindLoadedBundle(const std::string& bundleName) const override;
    void DownloadBundlePostProcess(const DownloadBundleInfo& info, bool isRenewed) override;
    void UpdateContainer(std::shared_ptr<IBundleCSV> container) override {
        _CSVContainer = std::move(container);
    }
    void DestroyBundle(const std::string& bundleName, bool isForce) override;
    void DestroyBundleAll(bool isForce) override;
    void AutoRelease(bool isForce) override;
    [[nodiscard]] bool IsLoadedBundle(const std::string& bundleName) const override {
        return _loadedBundles.count(bundleName) > 0;
    }

protected:
    std::map<std::string, ContainerPtr> _loadedBundles;
    std::shared_ptr<IBundleCSV> _CSVContainer;
};

// Nothing is ever opened: the project's own resources are loaded by the controller itself.
class LocalDownloadAssetLoader : public IDownloadAssetLoader {
public:
    ContainerPtr Load(const std::string&, ErrorType& error) override {
        error = ErrorType::None;
        return nullptr;
    }
    ContainerPtr FindLoadedBundle(const std::string&) const override { return nullptr; }
    void DownloadBundlePostProcess(const DownloadBundleInfo&, bool) override {}
    void UpdateContainer(std::shared_ptr<IBundleCSV>) override {}
    void DestroyBundle(const std::string&, bool) override {}
    void DestroyBundleAll(bool) override {}
    void AutoRelease(bool) override {}
    [[nodiscard]] bool IsLoadedBundle(const std::string&) const override { return false; }
};

}  // namespace Zelvin::Networking::DownloadAsset

namespace Zelvin::Networking::AssetBundle {

// Opens cached files: raw rows as bytes, every other kind as an engine asset bundle after the
// storage scramble is undone.
class AssetBundleLoader : public DownloadAsset::DownloadAssetLoader {
public:
    using ErrorType = DownloadAsset::ErrorType;
    using ContainerPtr = DownloadAsset::ContainerPtr;
    using Row = DownloadAsset::DTODownloadAsset;

    // The name must be in the catalogue (the controllers check first).
    ContainerPtr Load(const std::string& bundleName, ErrorType& error) override;
    virtual ContainerPtr Load(const Row& info, ErrorType& error);
    virtual ContainerPtr LoadAssetBundle(const Row& info, ErrorType& error);
    virtual std::shared_ptr<Engine::AssetBundle> LoadAssetBundleFromCache(const Row& info, ErrorType& error);
    virtual std::optional<Bytes> LoadRawDataFromCache(const Row& info, ErrorType& error);

protected:
    // Where the row's file is stored; empty when it cannot be.
    [[nodiscard]] virtual std::string StoredFilePath(const Row& info) const;

private:
    std::optional<Bytes> ReadStored(const Row& info, ErrorType& error) const;
};

// Opens the bundles shipped inside the application package, read in place from there (the
// package downloader copies nothing into the cache).
class StreamingAssetsAssetBundleLoader : public AssetBundleLoader {
public:
    explicit StreamingAssetsAssetBundleLoader(std::string = {}) {}
    [[nodiscard]] static std::string CreateStreamingPath(const std::string& bundleName);

protected:
    [[nodiscard]] std::string StoredFilePath(const Row& info) const override {
        return CreateStreamingPath(info.name);
    }
};

}  // namespace Zelvin::Networking::AssetBundle
