/*
 * Wraps opened bundles of different kinds behind one interface, so an owner can release them
 * without knowing what they hold. Each concrete container picks its starting auto-release flag in
 * its constructor, and Destroy drops the content while the container object itself lives on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Assets/AssetBundle.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Networking::DownloadAsset {

// One opened bundle, kept until released. Flagged containers go at the next automatic release.
class ILoadedBundleContainer {
public:
    virtual ~ILoadedBundleContainer() = default;
    [[nodiscard]] virtual bool isAutoRelease() const = 0;
    virtual void set_isAutoRelease(bool value) = 0;
    virtual void Destroy(bool isForce) = 0;
};

class LoadedBundleContainerBase : public ILoadedBundleContainer {
public:
    explicit LoadedBundleContainerBase(bool autoRelease) : _isAutoRelease(autoRelease) {}
    [[nodiscard]] bool isAutoRelease() const override { return _isAutoRelease; }
    void set_isAutoRelease(bool value) override { _isAutoRelease = value; }

private:
    bool _isAutoRelease;
};

class LoadedAssetBundleContainer : public LoadedBundleContainerBase {
public:
    // Starts flagged for automatic release; clear the flag to keep the bundle open longer.
    explicit LoadedAssetBundleContainer(std::shared_ptr<Engine::AssetBundle> bundle)
        : LoadedBundleContainerBase(true), bundle(std::move(bundle)) {}
    // isForce also unloads the objects already loaded from the bundle.
    void Destroy(bool isForce) override {
        // Makes a second Destroy, or one on a null bundle, do nothing.
        if (!bundle) return;
        bundle->Unload(isForce);
        bundle.reset();
    }

    std::shared_ptr<Engine::AssetBundle> bundle;
};

class LoadedRawBundleContainer : public LoadedBundleContainerBase {
public:
    // Starts unflagged, so raw bytes stay until Destroy is called or the flag is set.
    explicit LoadedRawBundleContainer(Bytes bytes)
        : LoadedBundleContainerBase(false), bytes(std::move(bytes)) {}
    void Destroy(bool) override { bytes.reset(); }

    std::optional<Bytes> bytes;
};

class LoadedZipBundleContainer : public LoadedBundleContainerBase {
public:
    LoadedZipBundleContainer(Bytes bytes, std::string password)
        : LoadedBundleContainerBase(true), bytes(std::move(bytes)), password(std::move(password)) {}
    void Destroy(bool) override { bytes.reset(); }

    // Has no value after Destroy, which differs from a bundle whose content is empty; test it
    // before reading.
    std::optional<Bytes> bytes;
    std::string password;
};

}  // namespace Zelvin::Networking::DownloadAsset
