#include "net/assets/DownloadAssetFileUtil.h"

#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "app/storage/StorageError.h"
#include "app/storage/TemporaryFile.h"

namespace Zelvin::Networking::DownloadAsset {
namespace {

using Storage::LocalFile;

constexpr std::size_t HASH_LENGTH = 64;

Engine::Error BadHash(std::string_view hash) {
    return Engine::Error{static_cast<int>(Storage::StorageError::InvalidFileName),
                         "not a bundle hash: " + std::string(hash)};
}

}  // namespace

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
    if (!IsValidHash(hash)) return {};
    return GetDownloadAssetCachePath() + "/" + std::string(hash);
}

std::string DownloadAssetFileUtil::StagingPath(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (!path.empty()) path += STAGING_SUFFIX;
    return path;
}

std::string DownloadAssetFileUtil::PrependDownloadAssetStoragePath(std::string_view, std::string_view hash) {
    return PrependDownloadAssetCachePath(hash);
}

bool DownloadAssetFileUtil::Exists(std::string_view bundleName, std::string_view hash) {
    std::string path = PrependDownloadAssetStoragePath(bundleName, hash);
    return !path.empty() && LocalFile::IsExistsFile(path);
}

bool DownloadAssetFileUtil::ExistsInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    return !path.empty() && LocalFile::IsExistsFile(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByte(std::string_view bundleName, std::string_view hash) {
    std::string path = PrependDownloadAssetStoragePath(bundleName, hash);
    if (path.empty()) return BadHash(hash);
    return LocalFile::LoadByte(path);
}

Engine::Result<Bytes> DownloadAssetFileUtil::LoadByteInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return LocalFile::LoadByte(path);
}

Engine::Result<std::string> DownloadAssetFileUtil::LoadStringInCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return LocalFile::LoadString(path);
}

Engine::Status DownloadAssetFileUtil::SaveCache(std::string_view hash, ByteSpan data) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return LocalFile::Save(path, data);
}

Engine::Status DownloadAssetFileUtil::DeleteCache(std::string_view hash) {
    std::string path = PrependDownloadAssetCachePath(hash);
    if (path.empty()) return BadHash(hash);
    return LocalFile::Delete(path);
}

Engine::Status DownloadAssetFileUtil::DeleteRootDirectory() {
    return LocalFile::DeleteDirectory(GetDownloadAssetCachePath());
}

Engine::Status DownloadAssetFileUtil::CreateParentDirectory() {
    return LocalFile::CreateParentDirectory(GetDownloadAssetCachePath());
}

std::map<std::string, int> DownloadAssetFileUtil::CreateInCacheAssetList() {
    std::map<std::string, int> list;
    for (auto& name : LocalFile::FileNames(GetDownloadAssetCachePath())) {
        if (IsValidHash(name)) list.emplace(std::move(name), 1);
    }
    return list;
}

void DownloadAssetFileUtil::SweepStagingFiles() {
    const std::string folder = GetDownloadAssetCachePath();
    for (const auto& name : LocalFile::FileNames(folder)) {
        if (name.size() > STAGING_SUFFIX.size() && name.ends_with(STAGING_SUFFIX))
            (void)LocalFile::Delete(folder + "/" + name);
    }
}

bool DownloadAssetFileUtil::ValidateBundle(const DTODownloadAsset& info, const std::string& path) {
    if (!IsValidHash(info.hash)) return false;
    auto digest = Util::CryptoUtil::Sha256File(info.identify(), path);
    return digest && digest.Value() == info.hash;
}

}  // namespace Zelvin::Networking::DownloadAsset
