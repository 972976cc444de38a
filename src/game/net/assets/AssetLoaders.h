#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/Asset.h"
#include "Assets/AssetBundle.h"
#include "net/assets/BundleType.h"
#include "net/assets/LoadedBundleContainers.h"

namespace Zelvin::Networking::DownloadAsset {

// What a caller receives for one loaded bundle.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    [[nodiscard]] virtual std::string identify() const = 0;
    [[nodiscard]] virtual BundleType type() const = 0;
    // Keeps the bundle loaded through automatic release.
    virtual void DontAutoRelease() = 0;
};

// Hands out the assets of an engine asset bundle.
class AssetBundleAssetLoader : public IAssetLoader {
public:
    AssetBundleAssetLoader() = default;
    AssetBundleAssetLoader(std::string bundleName, std::shared_ptr<LoadedAssetBundleContainer> container)
        : _identify(std::move(bundleName)), _container(std::move(container)) {
        if (_container) _bundle = _container->bundle;
    }

    [[nodiscard]] std::string identify() const override { return _identify; }
    [[nodiscard]] BundleType type() const override { return BundleType::assetBundle; }
    void DontAutoRelease() override {
        if (_container) _container->set_isAutoRelease(false);
    }
    [[nodiscard]] const std::shared_ptr<Engine::AssetBundle>& bundle() const { return _bundle; }

    // The asset of that name and exact kind; none when the bundle lacks the name.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::static_pointer_cast<T>(LoadAssetOfKind(assetName, KindOf<T>()));
    }
    // The same with the first asset name of the bundle.
    template <class T>
    std::shared_ptr<T> LoadAsset() {
        auto first = FirstAssetName();
        return first ? LoadAsset<T>(*first) : nullptr;
    }
    virtual std::vector<std::shared_ptr<Engine::Asset>> LoadAllAssets();
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAllAssets()) {
            if (!KindOf<T>() || asset->Kind() == *KindOf<T>())
                out.push_back(std::static_pointer_cast<T>(asset));
        }
        return out;
    }
    [[nodiscard]] virtual bool Contains(std::string_view assetName) const;

protected:
    virtual std::shared_ptr<Engine::Asset> LoadAssetOfKind(std::string_view assetName,
                                                           std::optional<Engine::AssetKind> kind);
    [[nodiscard]] virtual std::optional<std::string> FirstAssetName() const;

    template <class T>
    static constexpr std::optional<Engine::AssetKind> KindOf() {
        if constexpr (std::is_same_v<T, Engine::Asset>) {
            return std::nullopt;
        } else {
            return T::KIND;
        }
    }

    std::string _identify;
    std::shared_ptr<Engine::AssetBundle> _bundle;
    std::shared_ptr<LoadedAssetBundleContainer> _container;
};

// The project's built-in resources under one path, presented as a bundle. Assets are keyed by
// name and exact kind; the first of a name and kind wins.
class ResourcesAssetBundleAssetLoader : public AssetBundleAssetLoader {
public:
    struct AssetInfo {
        AssetInfo(std::shared_ptr<Engine::Asset> asset, std::string name);
        std::shared_ptr<Engine::Asset> asset;
        std::string originName;
        Engine::AssetKind type;
    };

    void Initialize(const std::string& bundleName, const std::string& path);
    [[nodiscard]] bool ContainsKey(const std::string& key) const { return _index.count(key) > 0; }
    // Name, "_" and the full name of the kind.
    static std::string Key(std::string_view assetName, Engine::AssetKind kind);

    using AssetBundleAssetLoader::LoadAllAssets;
    std::vector<std::shared_ptr<Engine::Asset>> LoadAllAssets() override;
    [[nodiscard]] bool Contains(std::string_view assetName) const override;
    // No container: nothing is released automatically.
    void DontAutoRelease() override {}

protected:
    std::shared_ptr<Engine::Asset> LoadAssetOfKind(std::string_view assetName,
                                                   std::optional<Engine::AssetKind> kind) override;
    [[nodiscard]] std::optional<std::string> FirstAssetName() const override;

    // In the order the engine listed them.
    std::vector<std::pair<std::string, AssetInfo>> _Objects;
    std::map<std::string, std::size_t> _index;
};

class AssetDatabaseAssetLoader : public AssetBundleAssetLoader {
public:
    using AssetBundleAssetLoader::AssetBundleAssetLoader;
};

// Hands out a raw file's bytes unchanged.
class RawBundleAssetLoader : public IAssetLoader {
public:
    RawBundleAssetLoader() = default;
    RawBundleAssetLoader(std::string bundleName, std::shared_ptr<LoadedRawBundleContainer> container)
        : _identify(std::move(bundleName)), _container(std::move(container)) {
        if (_container) bytes = _container->bytes;
    }

    [[nodiscard]] std::string identify() const override { return _identify; }
    [[nodiscard]] BundleType type() const override { return BundleType::raw; }
    void DontAutoRelease() override {
        if (_container) _container->set_isAutoRelease(false);
    }

    std::optional<Bytes> bytes;

protected:
    std::string _identify;
    std::shared_ptr<LoadedRawBundleContainer> _container;
};

// A raw file of the project itself, from the built-in resources or the package's bundle folder,
// looked up under "initial" and then "partial".
class LocalRawBundleAssetLoader : public RawBundleAssetLoader {
public:
    LocalRawBundleAssetLoader(std::string identify, bool isFromResources);
};

// One loaded bundle handed to a caller.
class LoadBundleData {
public:
    explicit LoadBundleData(std::shared_ptr<IAssetLoader> loader) : loader(std::move(loader)) {}

    [[nodiscard]] std::shared_ptr<AssetBundleAssetLoader> assetBundleLoader() const {
        return GetLoader<AssetBundleAssetLoader>();
    }
    [[nodiscard]] std::shared_ptr<RawBundleAssetLoader> rawDataLoader() const {
        return GetLoader<RawBundleAssetLoader>();
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetLoader() const {
        return std::dynamic_pointer_cast<T>(loader);
    }

    std::shared_ptr<IAssetLoader> loader;
};

}  // namespace Zelvin::Networking::DownloadAsset
