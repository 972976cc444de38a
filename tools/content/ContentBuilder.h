#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/AssetBundleBuilder.h"
#include "Base/Result.h"

namespace Tools {

inline constexpr std::string_view CATALOGUE_INITIAL = "initial";
inline constexpr std::string_view CATALOGUE_PARTIAL = "partial";
inline constexpr std::string_view CONTENT_PLATFORM = "Android";
inline constexpr std::string_view SETTINGS_FOLDER = "App/Client";
inline constexpr std::string_view SETTINGS_FILE = "setting.json";
inline constexpr std::string_view MANIFEST_BUNDLE = "root";
inline constexpr std::string_view MANIFEST_ASSET = "assetbundlemanifest";
inline constexpr std::string_view MASTER_BUNDLE = "master";
inline constexpr std::string_view MASTER_ASSET_PREFIX = "Assets/AssetBundle/initial/master/";
inline constexpr std::string_view MASTER_ASSET_SUFFIX = ".bytes";
inline constexpr std::string_view CATALOGUE_HEADER = "id,name,hash,bundleType,size";
// The package's built-in resources, below the output root (the client's package path).
inline constexpr std::string_view PACKAGE_FOLDER = "package";
inline constexpr std::string_view PACKAGE_RESOURCES_FOLDER = "package/Resources";

enum class ContentError {
    BadBundleName = 1,
    DuplicateBundle = 2,
    UnknownCatalogue = 3,
    UnknownBundleType = 4,
    MissingDependency = 5,
    DependencyCycle = 6,
    InitialDependsOnPartial = 7,
    BundleBuildFailed = 8,
    WriteFailed = 9,
    BadSource = 10,
    BadTableKey = 11,
    BadMasterTable = 12,
};

// Lower-case slash-separated path: segments of a-z, 0-9, "_", "-", "."; no empty, "." or ".."
// segment, no leading or trailing "/".
bool IsValidBundleName(std::string_view name);

// The bundles of one resource version.
class ResourceSet {
public:
    explicit ResourceSet(std::string version) : _version(std::move(version)) {}

    // An engine asset bundle; fill it through the returned builder. `bundleType` is the catalogue
    // text: "assetBundle", "zip" or "master" (all stored scrambled).
    Engine::AssetBundleBuilder& AddAssetBundle(std::string name, std::string catalogue,
                                               std::vector<std::string> dependencies = {},
                                               std::string bundleType = "assetBundle");
    // A plain file, stored as it is.
    void AddRawBundle(std::string name, std::string catalogue, std::vector<std::uint8_t> bytes);
    // A table of the "master" bundle (created in `initial` on first use).
    void AddMasterTable(std::string tableKey, std::vector<std::uint8_t> bytes);
    // The "master" bundle even without tables.
    void EnsureMasterBundle() { _hasMaster = true; }

    [[nodiscard]] const std::string& Version() const { return _version; }

    struct Bundle {
        std::string name;
        std::string catalogue;
        std::string bundleType;
        std::vector<std::string> dependencies;
        std::unique_ptr<Engine::AssetBundleBuilder> assets;
        std::vector<std::uint8_t> rawBytes;
    };
    [[nodiscard]] const std::vector<Bundle>& Bundles() const { return _bundles; }
    [[nodiscard]] const std::map<std::string, std::vector<std::uint8_t>>& MasterTables() const {
        return _master;
    }
    [[nodiscard]] bool HasMasterBundle() const { return _hasMaster; }

private:
    std::string _version;
    std::vector<Bundle> _bundles;
    std::map<std::string, std::vector<std::uint8_t>> _master;
    bool _hasMaster = false;
};

struct ContentOptions {
    std::string appVersion = "1.0.0";
    // Path of the bundle root below the content host (the settings file's resource URL).
    std::string resourceRoot = "assets";
    int scrambleKey = 0;
    int scrambleLength = 0;
    // For fixtures of the client's own checks: let an initial bundle name a partial dependency.
    bool allowInitialToPartial = false;
};

struct BuiltBundle {
    std::string version;
    std::string catalogue;
    std::string name;
    std::string bundleType;
    std::string hash;
    std::size_t size = 0;
    std::string path;  // relative to the output root
    std::vector<std::string> allDependencies;
};

struct ContentReport {
    std::string settingsPath;               // relative to the output root
    std::vector<std::string> builtInPaths;  // relative to the output root
    std::vector<BuiltBundle> bundles;
    // (version, catalogue) → catalogue file path relative to the output root.
    std::map<std::pair<std::string, std::string>, std::string> catalogues;

    // An empty catalogue matches either (the "root" bundle is in both).
    [[nodiscard]] const BuiltBundle* Find(std::string_view version, std::string_view name,
                                          std::string_view catalogue = {}) const;
};

// Lays out a content tree as the client fetches it:
//   App/Client/<app version>/setting.json
//   <resource root>/<version>/Android/<catalogue>/<SHA-256 of catalogue + "_assetbundle_list">
//   <resource root>/<version>/Android/<catalogue>/<acceptance hash of each bundle>
// Each catalogue gets a "root" bundle whose "assetbundlemanifest" lists every bundle of the
// catalogue with its full dependency list. Asset bundles are stored scrambled, raw ones as they are.
class ContentBuilder {
public:
    explicit ContentBuilder(ContentOptions options) : _options(std::move(options)) {}

    // The settings file's text; "{host}" stands for the content host's address.
    void SetSettingsFile(std::string text) { _settings = std::move(text); }
    // A file of the package's built-in resources ("master/chara.csv"), written below
    // PACKAGE_RESOURCES_FOLDER.
    void AddBuiltInResource(std::string path, std::vector<std::uint8_t> bytes) {
        _builtIns[std::move(path)] = std::move(bytes);
    }
    // A file of the package itself ("QVT/audio/outgame.acb"), written below PACKAGE_FOLDER.
    void AddPackageFile(std::string path, std::vector<std::uint8_t> bytes) {
        _packageFiles[std::move(path)] = std::move(bytes);
    }
    ResourceSet& AddResourceVersion(std::string version);
    [[nodiscard]] std::vector<ResourceSet*> ResourceVersions() const {
        std::vector<ResourceSet*> out;
        for (const auto& set : _versions)
            out.push_back(set.get());
        return out;
    }

    [[nodiscard]] const ContentOptions& Options() const { return _options; }

    // Checks everything first and writes nothing on failure. Adds to `outputRoot`; nothing is deleted.
    [[nodiscard]] Engine::Result<ContentReport> Build(const std::string& outputRoot) const;

private:
    ContentOptions _options;
    std::optional<std::string> _settings;
    std::map<std::string, std::vector<std::uint8_t>> _builtIns;
    std::map<std::string, std::vector<std::uint8_t>> _packageFiles;
    std::vector<std::unique_ptr<ResourceSet>> _versions;
};

}  // namespace Tools
