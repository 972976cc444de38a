/*
 * Keeps the record of which bundle file, named by hash, belongs to each bundle, and decides from
 * it and the cache what must be downloaded. The manager loads the save once into _data, works on
 * that copy, and copies it back into the save's own data before each Save. Deferred sends those
 * saves through DownloadAssetSaveWriter, so a save returns before its bytes reach the disk;
 * loading and deleting first settle any write still under way. DownloadAssetVersions keeps the
 * records in a map, with a separate list for their order.
 */
#include "net/assets/DownloadAssetVersionManager.h"

#include "app/storage/FolderFile.h"
#include "app/storage/LocalFile.h"
#include "app/storage/LocalSave.h"
#include "net/assets/DownloadAssetSaveWriter.h"

#include <algorithm>
#include <utility>

#include "net/assets/DownloadAssetFileUtil.h"

namespace Zelvin::Networking::DownloadAsset {

namespace {

// Empty when no path can be built; callers test for that before using it.
std::string SaveFilePath(const std::string& hashFileName) {
    auto path = Storage::Detail::FolderFile<Storage::Detail::PersistentFolder>::Append(hashFileName);
    return path ? path.Value() : std::string();
}

}  // namespace

// Success means the save was accepted, not written: the status carries the failure of an earlier
// write of this file, if there was one. Without a path the base class saves directly.
Engine::Status DownloadAssetSaveDataController::Deferred::ExecuteSave() {
    const std::string path = SaveFilePath(HashFileName());
    if (path.empty()) return PersistentSaveDataController::ExecuteSave();
    // The writer expects the folder to exist, so it is made before anything is queued.
    if (auto folder = Storage::LocalFile::CreateParentDirectory(path); !folder) return folder;
    // One serialisation per frame however many saves: the record is made at the frame's end.
    return DownloadAssetSaveWriter::Instance().Defer(
        path, [this] { return Storage::LocalSaveCSharp::JsonText(Storage::LocalSave::ToJson(Data())); });
}

// The deferred callback holds `this` and reads Data(), so it must run while the object is still
// whole. This only queues the bytes and does not wait for the disk.
DownloadAssetSaveDataController::Deferred::~Deferred() {
    const std::string path = SaveFilePath(HashFileName());
    if (!path.empty() && DownloadAssetSaveWriter::Alive()) DownloadAssetSaveWriter::Instance().Produce(path);
}

Engine::Status DownloadAssetSaveDataController::Deferred::ExecuteLoad() {
    // A write still on its way must land before the file is read.
    if (auto flushed = Flush(); !flushed) return flushed;
    return PersistentSaveDataController::ExecuteLoad();
}

Engine::Status DownloadAssetSaveDataController::Deferred::Delete() {
    // A pending write must not bring the file back after it is deleted.
    DownloadAssetSaveWriter::Instance().Cancel(SaveFilePath(HashFileName()));
    return PersistentSaveDataController::Delete();
}

Engine::Status DownloadAssetSaveDataController::Deferred::Flush() {
    const std::string path = SaveFilePath(HashFileName());
    // An empty path would make the writer flush every file, not just this one.
    if (path.empty()) return Engine::Success();
    return DownloadAssetSaveWriter::Instance().Flush(path);
}

// On a miss `value` is left as it was.
bool DownloadAssetVersions::TryGetValue(const std::string& bundleName,
                                        DownloadAssetFileSaveData& value) const {
    auto it = _map.find(bundleName);
    if (it == _map.end()) return false;
    value = it->second;
    return true;
}

DownloadAssetFileSaveData& DownloadAssetVersions::operator[](const std::string& bundleName) {
    auto [it, added] = _map.try_emplace(bundleName);
    // Only a new key is appended, so _order and _map hold the same keys, each once; datas() relies
    // on that when it calls at().
    if (added) _order.push_back(bundleName);
    return it->second;
}

std::vector<DownloadAssetFileSaveData> DownloadAssetVersions::datas() const {
    std::vector<DownloadAssetFileSaveData> values;
    values.reserve(_order.size());
    for (const auto& key : _order)
        values.push_back(_map.at(key));
    return values;
}

// True for an unknown bundle, or when either the file name or the flag differs.
bool DownloadAssetVersions::IsNeedUpdate(const std::string& bundleName, const std::string& fileName,
                                         std::int32_t isNeedownload) const {
    auto it = _map.find(bundleName);
    return it == _map.end() || it->second.isNeedownload != isNeedownload || it->second.fileName != fileName;
}

void DownloadAssetVersions::Update(const std::string& bundleName, const std::string& fileName,
                                   std::int32_t isNeedownload) {
    auto& record = (*this)[bundleName];
    record.fileName = fileName;
    record.isNeedownload = isNeedownload;
}

void DownloadAssetVersions::FromLists(const std::vector<std::string>& keys,
                                      const std::vector<DownloadAssetFileSaveData>& values) {
    _order.clear();
    _map.clear();
    // Surplus entries of the longer list are dropped. A repeated key keeps its first place and its
    // last value: keys a, b, a with values 1, 2, 3 give a=3, b=2.
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i)
        (*this)[keys[i]] = values[i];
}

DownloadAssetVersionManager::DownloadAssetVersionManager(
    std::unique_ptr<IDownloadAssetSaveDataController> save)
    : _save(std::move(save)) {
    // A save that fails to load is deleted and the failure is not reported; construction goes on
    // with what data() then holds.
    if (!_save->Load()) (void)_save->Delete();
    const auto& loaded = _save->data();
    _data.resourceVersion = loaded.resourceVersion;
    _data.csvFileName = loaded.csvFileName;
    _data.versions = loaded.versions;
}

Engine::Status DownloadAssetVersionManager::ExecuteSave(const std::string& version,
                                                        const std::string& fileName) {
    auto& record = _save->data();
    record.csvFileName = fileName;
    record.resourceVersion = version;
    record.versions = _data.versions;
    return _save->Save();
}

bool DownloadAssetVersionManager::IsNeedDownloadCSV(const std::string& version) {
    // The file is checked first: a matching version is no use when the list itself is gone from
    // the cache.
    if (!DownloadAssetFileUtil::ExistsInCache(_data.csvFileName)) return true;
    return IsNeedUpdateVersion(version);
}

// Asks for a download when there is no record, when its flag is not 0, or when its hash differs: a
// record of "a1" with flag 0 against a row of "b2" gives true.
bool DownloadAssetVersionManager::CheckNeedDownloadFromSaveData(const DTODownloadAsset& info) const {
    DownloadAssetFileSaveData record;
    if (!_data.versions.TryGetValue(info.identify(), record)) return true;
    if (record.isNeedownload != 0) return true;
    return record.fileName != info.hash;
}

bool DownloadAssetVersionManager::IsNeedDownloadBundle(const DTODownloadAsset& info) {
    if (!DownloadAssetFileUtil::Exists(info.name, info.hash)) return true;
    return CheckNeedDownloadFromSaveData(info);
}

bool DownloadAssetVersionManager::IsNeedDownloadBundle(const DTODownloadAsset& info,
                                                       const CacheListing& fileList) {
    // The listing is of the cache; bundles read from the package are probed where they lie.
    if (!DownloadAssetFileUtil::IsAllRemoteLocation()) return IsNeedDownloadBundle(info);
    // One listing serves many rows, which spares a file check for each bundle.
    if (fileList.count(info.hash) == 0) return true;
    return CheckNeedDownloadFromSaveData(info);
}

// Goes by the records alone, whatever their flag; a file named by two records is listed twice when
// missing.
std::vector<std::string> DownloadAssetVersionManager::CreateNotExistFileListInStorage() {
    std::vector<std::string> missing;
    for (const auto& record : _data.versions.datas()) {
        if (!DownloadAssetFileUtil::ExistsInCache(record.fileName)) missing.push_back(record.fileName);
    }
    return missing;
}

// The saved version and CSV name stay as they were; only the bundle records are replaced.
Engine::Status DownloadAssetVersionManager::SaveVersions() {
    _save->data().versions = _data.versions;
    return _save->Save();
}

Engine::Status DownloadAssetVersionManager::UpdateBundleVersion(const DTODownloadAsset& info) {
    // Reporting the same hash again changes nothing and skips the save; a record still flagged 1
    // is rewritten with 0.
    if (!_data.versions.IsNeedUpdate(info.identify(), info.hash, 0)) return Engine::Success();
    _data.versions.Update(info.identify(), info.hash, 0);
    return SaveVersions();
}

std::optional<DownloadAssetFileSaveData> DownloadAssetVersionManager::FindFileSaveData(
    const std::string& assetName) {
    DownloadAssetFileSaveData record;
    if (!_data.versions.TryGetValue(assetName, record)) return std::nullopt;
    return record;
}

void DownloadAssetVersionManager::DestorySaveData() {
    (void)_save->Delete();
    // The copy in memory must go too, or the next SaveVersions would write the old records back.
    _data = DownloadAssetSaveData{};
}

Engine::Status DownloadAssetVersionManager::UpdateNeedDownloadFlag(const IBundleCSV& csv) {
    const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
    for (const auto& info : csv.infos()) {
        // The new hash alone would make the record look up to date; flag 1 keeps the download due.
        // Rows that need nothing are left alone, and one save after the loop covers them all.
        if (IsNeedDownloadBundle(info, listing)) _data.versions.Update(info.name, info.hash, 1);
    }
    return SaveVersions();
}

// Tests only that the recorded file is in the cache; the flag is not consulted.
bool DownloadAssetVersionManager::IsExistCacheFindFromSaveData(const std::string& bundleName) {
    DownloadAssetFileSaveData record;
    return _data.versions.TryGetValue(bundleName, record) &&
           DownloadAssetFileUtil::ExistsInCache(record.fileName);
}

// Empty when the bundle has no record.
std::string DownloadAssetVersionManager::FetchHashFromSaveData(const std::string& bundleName) {
    DownloadAssetFileSaveData record;
    return _data.versions.TryGetValue(bundleName, record) ? record.fileName : std::string();
}

Engine::Status DownloadAssetVersionManager::RecordCSVData(const std::string& version,
                                                          const std::string& fileName) {
    // Set in memory first, so later checks use the new values even if the save fails.
    _data.csvFileName = fileName;
    _data.resourceVersion = version;
    return ExecuteSave(version, fileName);
}

}  // namespace Zelvin::Networking::DownloadAsset
