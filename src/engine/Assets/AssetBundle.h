#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Assets/Asset.h"
#include "Base/Result.h"

namespace Engine {

class AssetBundle;
class Texture2D;
class AssetBundleRequest;

enum class AssetBundleError { NotABundle = 1, TooLarge = 2 };

// A polled bundle load; the loads here finish within the call, so IsDone() is true at once.
class AssetBundleCreateRequest {
public:
    explicit AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle) : _bundle(std::move(bundle)) {}
    [[nodiscard]] bool IsDone() const { return true; }
    [[nodiscard]] float Progress() const { return 1.0f; }
    // None when the bytes were not a bundle.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return _bundle; }

private:
    std::shared_ptr<AssetBundle> _bundle;
};

// A polled asset load; done at once like AssetBundleCreateRequest.
class AssetBundleRequest {
public:
    explicit AssetBundleRequest(std::vector<std::shared_ptr<Asset>> assets) : _assets(std::move(assets)) {}
    [[nodiscard]] bool IsDone() const { return true; }
    [[nodiscard]] float Progress() const { return 1.0f; }
    [[nodiscard]] std::shared_ptr<Asset> GetAsset() const {
        return _assets.empty() ? nullptr : _assets.front();
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Asset>>& GetAllAssets() const { return _assets; }

private:
    std::vector<std::shared_ptr<Asset>> _assets;
};

// An opened bundle. Open bundles are kept in a registry by name until unloaded; a bundle whose
// name is open already cannot be opened again. Assets are decoded on first load and the same
// object is handed out afterwards. Asset names match without regard to case, by the full name
// or by its last path element without the extension.
class AssetBundle {
public:
    // What a bundle's entries may inflate to, one and all, whatever their headers claim: the
    // largest asset of the content is a few MiB, the largest bundle tens of MiB.
    static constexpr std::uint64_t MAX_ENTRY_BYTES = std::uint64_t{64} << 20;
    static constexpr std::uint64_t MAX_TOTAL_BYTES = std::uint64_t{256} << 20;

    // Whether `bytes` are an archive whose entries keep within the limits, from its directory
    // alone (nothing is inflated): NotABundle, or TooLarge with the entry and the limit. Any thread.
    static Status CheckArchive(const std::vector<std::uint8_t>& bytes);

    // None (and an error in the log) for bytes that are not a bundle, a bundle past the limits,
    // or when a bundle of the same name is open.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);

    // Open bundles in the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsLoaded() const { return _contents != nullptr; }

    // In the bundle's own order; empty once unloaded.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    [[nodiscard]] bool Contains(std::string_view name) const;

    // None when the bundle has no asset of that name and kind, or is unloaded.
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::static_pointer_cast<T>(LoadByName(name, KindFilter<T>()));
    }
    // The same with the kind chosen at run time (none: the first asset of that name). A picture
    // bundle names its texture and its sprite alike.
    std::shared_ptr<Asset> LoadAsset(std::string_view name, std::optional<AssetKind> kind) {
        return LoadByName(name, kind);
    }
    // The first asset of that kind.
    template <class T>
    std::shared_ptr<T> LoadAsset() {
        auto all = LoadAll(KindFilter<T>(), true);
        return all.empty() ? nullptr : std::static_pointer_cast<T>(all.front());
    }
    template <class T = Asset>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(KindFilter<T>(), false))
            out.push_back(std::static_pointer_cast<T>(asset));
        return out;
    }
    template <class T = Asset>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        std::vector<std::shared_ptr<Asset>> found;
        if (auto asset = LoadByName(name, KindFilter<T>())) found.push_back(std::move(asset));
        return std::make_shared<AssetBundleRequest>(std::move(found));
    }
    template <class T = Asset>
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync() {
        return std::make_shared<AssetBundleRequest>(LoadAll(KindFilter<T>(), false));
    }

    // Loads the bundle's textures ahead of use, one a call, decoding each on a worker thread: a
    // call starts the next texture's decoding and waits up to `wait` for it; a call that finds it
    // done makes the texture, which later loads and sprites then share, and hands it out through
    // `made`. A load of a texture still being decoded waits for it. True while work is left;
    // false when every texture is loaded (a broken one is logged and passed over) or the bundle
    // is unloaded.
    bool LoadNextTexture(std::shared_ptr<Texture2D>* made = nullptr, std::chrono::microseconds wait = {});
    // Whether the asset of that name has been loaded (and is kept by the bundle).
    [[nodiscard]] bool IsAssetLoaded(std::string_view name) const;

    // Closes the bundle and frees its name. With `unloadAllLoadedObjects` the assets loaded from
    // it are destroyed; without, they stay valid for whoever holds them.
    void Unload(bool unloadAllLoadedObjects);

    struct Contents;

private:
    AssetBundle(std::string name, std::unique_ptr<Contents> contents);

    template <class T>
    static constexpr std::optional<AssetKind> KindFilter() {
        if constexpr (std::is_same_v<T, Asset>) {
            return std::nullopt;
        } else {
            return T::KIND;
        }
    }

    std::shared_ptr<Asset> LoadByName(std::string_view name, std::optional<AssetKind> kind);
    std::vector<std::shared_ptr<Asset>> LoadAll(std::optional<AssetKind> kind, bool firstOnly);
    std::shared_ptr<Asset> LoadIndex(std::size_t index);

    std::string _name;
    std::unique_ptr<Contents> _contents;
};

}  // namespace Engine
