#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Asset.h"

namespace Engine {

struct AssetBundleManifestEntry {
    std::string name;
    std::string hash;
    std::vector<std::string> directDependencies;
    // Direct and indirect, in the order the manifest gives.
    std::vector<std::string> allDependencies;
};

// The dependency table of a bundle set, kept as an asset of the set's root bundle.
class AssetBundleManifest final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::AssetBundleManifest;

    AssetBundleManifest(std::string name, std::vector<AssetBundleManifestEntry> entries);

    [[nodiscard]] std::vector<std::string> GetAllAssetBundles() const;
    // Empty for a bundle the manifest does not list.
    [[nodiscard]] std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    [[nodiscard]] std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    // The content hash of the bundle as built; empty when unknown.
    [[nodiscard]] std::string GetAssetBundleHash(std::string_view bundleName) const;
    [[nodiscard]] const std::vector<AssetBundleManifestEntry>& Entries() const { return _entries; }

    // The stored form inside a bundle.
    [[nodiscard]] static std::string ToJson(const std::vector<AssetBundleManifestEntry>& entries);
    // None for text that is not a manifest.
    [[nodiscard]] static std::shared_ptr<AssetBundleManifest> FromJson(std::string name,
                                                                       std::string_view text);

private:
    void ReleaseData() override { _entries.clear(); }
    [[nodiscard]] const AssetBundleManifestEntry* Find(std::string_view bundleName) const;

    std::vector<AssetBundleManifestEntry> _entries;
};

}  // namespace Engine
