#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "net/assets/DTODownloadAsset.h"

namespace Zelvin::Networking::AssetBundle {
class AssetBundleController;
}

namespace Zelvin::Networking::DownloadAsset {

// The bundle cache: one flat folder, one file per content hash; the presence of the file is the
// record that it is stored. Only a well-formed hash (64 lower-case hex digits) ever becomes a
// path: catalogue text comes from the network and must not reach outside the folder.
class DownloadAssetFileUtil {
public:
    // A transfer writes here first; the file gets its hash name only once the hash test passed.
    static constexpr std::string_view STAGING_SUFFIX = ".download";

    static bool IsValidHash(std::string_view hash);

    static std::string GetDownloadAssetCachePath();
    // Empty for a malformed hash.
    static std::string PrependDownloadAssetCachePath(std::string_view hash);
    static std::string StagingPath(std::string_view hash);
    // The staging file of one transfer of `hash`: "<hash>.<transfer>.download".
    static std::string StagingPath(std::string_view hash, std::uint64_t transfer);
    // Both catalogues are downloaded (the facade's locations; Remote before it exists).
    static bool IsAllRemoteLocation();
    // Where a bundle is stored: the package copy for a catalogue read from the application
    // package, else the cache file of its hash. Empty for a name in no catalogue.
    static std::string PrependStreamingAssetsPath(std::string_view bundleName);
    // The package copy of `hash` under that controller's download root.
    static std::string PrependStreamingAssetsPath(const AssetBundle::AssetBundleController& controller,
                                                  std::string_view hash);
    static std::string PrependDownloadAssetStoragePath(std::string_view bundleName, std::string_view hash);

    static bool Exists(std::string_view bundleName, std::string_view hash);
    static bool ExistsInCache(std::string_view hash);
    static bool ExistsInStreamingAssets(std::string_view bundleName);
    // A file at a path these operations gave, counting one still on its way to the disk.
    static bool ExistsAt(const std::string& path);
    static Engine::Result<Bytes> LoadByteAt(const std::string& path);
    static Engine::Result<Bytes> LoadByte(std::string_view bundleName, std::string_view hash);
    static Engine::Result<std::string> LoadString(std::string_view bundleName, std::string_view hash);
    static Engine::Result<Bytes> LoadByteInStreamingAssets(std::string_view bundleName);
    static Engine::Result<std::string> LoadStringInStreamingAssets(std::string_view bundleName);
    static Engine::Result<Bytes> LoadByteInCache(std::string_view hash);
    static Engine::Result<std::string> LoadStringInCache(std::string_view hash);
    static Engine::Status SaveCache(std::string_view hash, ByteSpan data);
    static Engine::Status DeleteCache(std::string_view hash);
    static Engine::Status DeleteRootDirectory();
    static Engine::Status CreateParentDirectory();
    // Names of the files directly in the cache folder (staging files left out); empty when the
    // folder is missing.
    static std::map<std::string, int> CreateInCacheAssetList();
    // Removes staging files a crashed or dropped transfer left behind.
    static void SweepStagingFiles();

    // SHA-256 of the row's identify followed by the file's bytes equals the row's hash exactly.
    static bool ValidateBundle(const DTODownloadAsset& info, const std::string& path);
    // The same test by the row's identify and hash; safe on any thread.
    static bool ValidateFile(std::string_view identify, std::string_view hash, const std::string& path);
};

}  // namespace Zelvin::Networking::DownloadAsset
