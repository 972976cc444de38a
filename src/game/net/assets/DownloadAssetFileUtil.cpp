/*
 * Turns bundle hashes and names into paths in the cache or the application package, and reads,
 * saves, lists, deletes and tests the files there. Each path built from a hash passes IsValidHash
 * first, and an empty path is the refusal that callers turn into false or an error. Saves go
 * through the writer thread's queue, so cache lookups ask that queue before the disk. Lookups by
 * bundle name go straight to the cache while both catalogues are remote; otherwise the catalogue
 * that lists the bundle decides the place.
 */
#include "net/assets/DownloadAssetFileUtil.h"

#include "Core/Application.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "app/storage/StorageError.h"
#include "app/storage/TemporaryFile.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadAssetSaveWriter.h"
#include "net/assets/DownloadAssetValidator.h"

namespace Zelvin::Networking::DownloadAsset {
namespace {

using Storage::LocalFile;

// A SHA-256 digest in hex: 32 bytes of two digits each.
constexpr std::size_t HASH_LENGTH = 64;

Engine::Error BadHash(std::string_view hash) {
    return Engine::Error{static_cast<int>(Storage::StorageError::InvalidFileName),
                         "not a bundle hash: " + std::string(hash)};
}

Engine::Error NotStored(std::string_view bundleName) {
    return Engine::Error{static_cast<int>(Storage::StorageError::InvalidFileName),
                         "bundle in no catalogue: " + std::string(bundleName)};
}

// Files the save writer has not finished yet are read from its queue, so a file saved to the cache
// reads back at once.
std::shared_ptr<const std::string> Pending(const std::string& path) {
    // Without a living writer nothing can be queued, and the caller goes on to the disk.
    if (!DownloadAssetSaveWriter::Alive()) return nullptr;
    return DownloadAssetSaveWriter::Instance().Pending(path);
}

// The queue is asked first: a file leaves it only once it is on the disk.
bool IsStored(const std::string& path) {
    return Pending(path) || LocalFile::IsExistsFile(path);
}

Engine::Result<Bytes> ReadStored(const std::string& path) {
    // The shared_ptr keeps the queued content alive during the copy, even if the writer finishes
    // the file meanwhile.
    if (auto pending = Pending(path)) return Bytes(pending->begin(), pending->end());
    return LocalFile::LoadByte(path);
}

Engine::Result<std::string> ReadStoredText(const std::string& path) {
    if (auto pending = Pending(path)) return *pending;
    return LocalFile::LoadString(path);
}

}  // namespace

// Accepts exactly 64 lower-case hex digits. Neither '/' nor '.' passes, so a valid hash is one
// plain file name inside its folder and a numbered staging name is never taken for one. Refusing
// upper case gives each digest a single spelling and thus a single file.
bool DownloadAssetFileUtil::IsValidHash(std::string_view hash) {
    if (hash.size() != HASH_LENGTH) return false;
    for (char c : hash) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DownloadAssetFileUtil::GetDownloadAssetCachePath() {
    return Storage::TemporaryFile::GetTemporaryPath() + "/Data";
}

std::string DownloadAssetFileUtil::PrependDownloadAssetCachePath(std::string_view hash) {
    // Empty means refused; callers test for it before they use the path.
    if (!IsValidHash(hash)) return {};
    return GetDownloadAssetCachePath() + "/" + std::string(hash);
}

std::string DownloadAssetFileUtil::StagingPath(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (!path.empty()) path += STAGING_SUFFIX;
    return path;
}

std::string DownloadAssetFileUtil::StagingPath(std::string_view hash, std::uint64_t transfer) {
    std::string path = PrependDownloadAssetCachePath(hash);
    // Transfer 7 gives the hash, then .7, then STAGING_SUFFIX. The suffix stays last because
    // SweepStagingFiles finds these files by their ending.
    if (!path.empty()) path += "." + std::to_string(transfer) + std::string(STAGING_SUFFIX);
    return path;
}

bool DownloadAssetFileUtil::IsAllRemoteLocation() {
    // Asked while the facade is being built, too: its controllers start out Remote.
    if (!Game::DownloadAssetManager::HasInstance()) return true;
    const auto& manager = Game::DownloadAssetManager::assetBundleManager();
    // Both must be Remote: with one catalogue elsewhere, the place of a bundle depends on which of
    // them lists it.
    return manager.initialLocation() == AssetBundle::DownloadLocation::Remote &&
           manager.partialLocation() == AssetBundle::DownloadLocation::Remote;
}

// Finds the catalogue that lists the bundle and builds the path for that catalogue's location,
// which for a Remote one is a cache path in spite of the method's name. The initial catalogue is
// asked first, so its row wins when both list the bundle. A bundle in neither gives an empty path.
std::string DownloadAssetFileUtil::PrependStreamingAssetsPath(std::string_view bundleName) {
    if (!Game::DownloadAssetManager::HasInstance()) return {};
    const auto& manager = Game::DownloadAssetManager::assetBundleManager();
    const std::string name(bundleName);
    const std::pair<const AssetBundle::AssetBundleController*, AssetBundle::DownloadLocation> owners[] = {
        {manager.initial.get(), manager.initialLocation()},
        {manager.partial.get(), manager.partialLocation()}};
    for (const auto& [controller, location] : owners) {
        if (!controller) continue;
        auto row = controller->FindAssetInfo(name);
        if (!row) continue;
        if (location == AssetBundle::DownloadLocation::Remote)
            return PrependDownloadAssetCachePath(row->hash);
        return PrependStreamingAssetsPath(*controller, row->hash);
    }
    return {};
}

std::string DownloadAssetFileUtil::PrependStreamingAssetsPath(
    const AssetBundle::AssetBundleController& controller, std::string_view hash) {
    if (!IsValidHash(hash)) return {};
    std::string path = Engine::Application::StreamingAssetsPath();
    // Adds the separator only where it is missing, so roots of /pkg and /pkg/ lead to the same
    // path. An empty root stays empty and the result begins with downloadRootURL().
    if (!path.empty() && path.back() != '/') path += '/';
    // The same root the package downloader asks for, so what is read is what was "downloaded".
    return path + controller.downloadRootURL() + "/" + std::string(hash);
}

std::string DownloadAssetFileUtil::PrependDownloadAssetStoragePath(std::string_view bundleName,
                                                                   std::string_view hash) {
    // Here the hash alone makes the path and the name is not used. On the other branch the name
    // decides and the hash comes from the catalogue row, not from the argument.
    if (IsAllRemoteLocation()) return PrependDownloadAssetCachePath(hash);
    return PrependStreamingAssetsPath(bundleName);
}

bool DownloadAssetFileUtil::Exists(std::string_view bundleName, std::string_view hash) {
    std::string path = PrependDownloadAssetStoragePath(bundleName, hash);
    return !path.empty() && IsStored(path);
}

bool DownloadAssetFileUtil::ExistsInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    return !path.empty() && IsStored(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByte(std::string_view bundleName, std::string_view hash) {
    std::string path = PrependDownloadAssetStoragePath(bundleName, hash);
    if (path.empty()) return BadHash(hash);
    return ReadStored(path);
}

// Takes the path as it is; checking the hash was up to whoever built it.
bool DownloadAssetFileUtil::ExistsAt(const std::string& path) {
    return IsStored(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByteAt(const std::string& path) {
    return ReadStored(path);
}

bool DownloadAssetFileUtil::ExistsInStreamingAssets(std::string_view bundleName) {
    std::string path = PrependStreamingAssetsPath(bundleName);
    return !path.empty() && LocalFile::IsExistsFile(path);
}

Engine::Result<std::string> DownloadAssetFileUtil::LoadString(std::string_view bundleName,
                                                              std::string_view hash) {
    std::string path = PrependDownloadAssetStoragePath(bundleName, hash);
    if (path.empty()) return BadHash(hash);
    return ReadStoredText(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByteInStreamingAssets(std::string_view bundleName) {
    std::string path = PrependStreamingAssetsPath(bundleName);
    if (path.empty()) return NotStored(bundleName);
    return LocalFile::LoadByte(path);
}

Engine::Result<std::string> DownloadAssetFileUtil::LoadStringInStreamingAssets(std::string_view bundleName) {
    std::string path = PrependStreamingAssetsPath(bundleName);
    if (path.empty()) return NotStored(bundleName);
    return LocalFile::LoadString(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByteInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return ReadStored(path);
}

Engine::Result<std::string> DownloadAssetFileUtil::LoadStringInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return ReadStoredText(path);
}

// Copies the data into the writer's queue, so the caller's buffer is free once this returns.
Engine::Status DownloadAssetFileUtil::SaveCache(std::string_view hash, ByteSpan data) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    // Done on the calling thread, so a folder that cannot be made is reported here and nothing is
    // queued.
    if (auto folder = LocalFile::CreateParentDirectory(path); !folder) return folder;
    // Written whole by the writer thread (a durable write may stall the frame for long).
    return DownloadAssetSaveWriter::Instance().Write(
        path, std::string(reinterpret_cast<const char*>(data.data()), data.size()));
}

Engine::Status DownloadAssetFileUtil::DeleteCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    // Cancelled before the delete, as a write still queued would bring the file back.
    DownloadAssetSaveWriter::Instance().Cancel(path);
    return LocalFile::Delete(path);
}

Engine::Status DownloadAssetFileUtil::DeleteRootDirectory() {
    // Nothing still queued may land in the folder after it is gone.
    (void)DownloadAssetSaveWriter::Instance().Flush();
    // The validator renames tested files into this folder, so it has to be done with them before
    // the folder goes.
    DownloadAssetValidator::Instance().WaitForFiles();
    return LocalFile::DeleteDirectory(GetDownloadAssetCachePath());
}

Engine::Status DownloadAssetFileUtil::CreateParentDirectory() {
    // Makes the folder above the cache folder, not the cache folder itself.
    return LocalFile::CreateParentDirectory(GetDownloadAssetCachePath());
}

// Lists the hashes that are stored or queued for saving. The keys carry the information; the value
// is 1 throughout.
std::map<std::string, int> DownloadAssetFileUtil::CreateInCacheAssetList() {
    std::map<std::string, int> list;
    const std::string folder = GetDownloadAssetCachePath();
    // The queue before the folder: a file written in between is then in the folder's listing.
    const auto pending = DownloadAssetSaveWriter::Alive() ? DownloadAssetSaveWriter::Instance().PendingPaths()
                                                          : std::vector<std::string>{};
    for (auto& name : LocalFile::FileNames(folder)) {
        // The check also keeps staging files out, so a bundle still arriving does not count as
        // stored.
        if (IsValidHash(name)) list.emplace(std::move(name), 1);
    }
    for (const auto& path : pending) {
        // Keeps only paths inside the folder. For a folder of 10 characters a path needs at least
        // 12 and must begin with the folder and '/'; its name then starts at index 11.
        if (path.size() <= folder.size() + 1 || path.compare(0, folder.size() + 1, folder + "/") != 0)
            continue;
        std::string name = path.substr(folder.size() + 1);
        // A hash that the folder listing already gave is left as it is by emplace.
        if (IsValidHash(name)) list.emplace(std::move(name), 1);
    }
    return list;
}

// Takes every staging file whoever wrote it, so call it only while no transfer or hash test uses
// one. A file that cannot be deleted is passed over and stays for a later sweep.
void DownloadAssetFileUtil::SweepStagingFiles() {
    const std::string folder = GetDownloadAssetCachePath();
    for (const auto& name : LocalFile::FileNames(folder)) {
        if (name.size() > STAGING_SUFFIX.size() && name.ends_with(STAGING_SUFFIX))
            (void)LocalFile::Delete(folder + "/" + name);
    }
}

bool DownloadAssetFileUtil::ValidateBundle(const DTODownloadAsset& info, const std::string& path) {
    return ValidateFile(info.identify(), info.hash, path);
}

bool DownloadAssetFileUtil::ValidateFile(std::string_view identify, std::string_view hash,
                                         const std::string& path) {
    // A malformed hash could match no digest, so the file is not read at all.
    if (!IsValidHash(hash)) return false;
    auto digest = Util::CryptoUtil::Sha256File(identify, path);
    // A file that gives no digest fails the test just as a wrong digest does.
    return digest && digest.Value() == hash;
}

}  // namespace Zelvin::Networking::DownloadAsset
