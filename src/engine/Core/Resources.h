#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Assets/Asset.h"

namespace Engine {

// Built-in assets: ones registered by code, templates, and files shipped under the package's
// "Resources" folder, addressed by path without extension ("master/lastname"). Text and bytes
// (.txt .bytes .json .csv and any other file) load as TextAsset, .png as Texture2D or Sprite.
// Loaded files are cached; the same path answers the same asset until it is unused and unloaded.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        static_assert(std::is_base_of_v<Asset, T>);
        return std::static_pointer_cast<T>(Load(path, T::KIND));
    }
    static std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind);

    // Every asset of that kind below `folder`, sorted by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(folder, T::KIND))
            out.push_back(std::static_pointer_cast<T>(asset));
        return out;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, AssetKind kind);
    // Every asset at `path` (a file) or below it (a folder), of whatever kind, each with its own
    // Kind(), sorted by path and then kind. A picture gives its Texture2D and its Sprite; a sound
    // file only its AudioClip.
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);

    // A polled load; built-in assets are read at once, so it is done when returned.
    template <class T>
    struct Request {
        std::shared_ptr<T> asset;
        [[nodiscard]] bool IsDone() const { return true; }
    };
    template <class T>
    static Request<T> LoadAsync(std::string_view path) {
        return {Load<T>(path)};
    }

    static void Register(std::string path, std::shared_ptr<Asset> asset);
    // Drops cached file assets nobody else holds.
    static void UnloadUnusedAssets();
    static void Reset();
};

}  // namespace Engine
