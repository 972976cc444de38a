#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "app/storage/PersistentSaveDataController.h"
#include "net/assets/BundleCSV.h"
#include "net/assets/DTODownloadAsset.h"
#include "net/assets/DownloadAssetSaveData.h"

namespace Zelvin::Networking::DownloadAsset {

class IDownloadAssetSaveDataController {
public:
    virtual ~IDownloadAssetSaveDataController() = default;
    virtual DownloadAssetSaveData& data() = 0;
    // False (and a new record) for a file that cannot be read; a missing file is a new record.
    virtual bool Load() = 0;
    virtual Engine::Status Save() = 0;
    virtual Engine::Status Delete() = 0;
};

// The save file in the data folder, unencrypted, named by the SHA-256 of the logical name. Saves
// are written by the save writer's thread (a read or delete waits for them); a failed write is
// reported by the next save or load of the file.
class DownloadAssetSaveDataController : public IDownloadAssetSaveDataController {
public:
    explicit DownloadAssetSaveDataController(const std::string& fileName) : _controller(fileName) {}
    DownloadAssetSaveData& data() override { return _controller.Data(); }
    bool Load() override { return _controller.Load(); }
    Engine::Status Save() override { return _controller.Save(); }
    Engine::Status Delete() override { return _controller.Delete(); }
    // Waits until the file holds the last save; its failure, if any.
    Engine::Status Flush() { return _controller.Flush(); }
    Storage::PersistentSaveDataController<DownloadAssetSaveData>& controller() { return _controller; }

private:
    class Deferred : public Storage::PersistentSaveDataController<DownloadAssetSaveData> {
    public:
        using PersistentSaveDataController::PersistentSaveDataController;
        // A save left for the end of the frame is made now.
        ~Deferred() override;
        Deferred(const Deferred&) = delete;
        Deferred& operator=(const Deferred&) = delete;
        Engine::Status Delete() override;
        Engine::Status Flush();

    protected:
        Engine::Status ExecuteLoad() override;
        Engine::Status ExecuteSave() override;
    };

    Deferred _controller;
};

using CacheListing = std::map<std::string, int>;

class IDownloadAssetVersionManager {
public:
    virtual ~IDownloadAssetVersionManager() = default;
    virtual DownloadAssetSaveData& data() = 0;
    [[nodiscard]] virtual std::string resourceVersion() = 0;
    virtual Engine::Status ExecuteSave(const std::string& version, const std::string& fileName) = 0;
    virtual bool IsNeedUpdateVersion(const std::string& version) = 0;
    virtual bool IsNeedDownloadCSV(const std::string& version) = 0;
    virtual bool IsNeedDownloadBundle(const DTODownloadAsset& info) = 0;
    virtual bool IsNeedDownloadBundle(const DTODownloadAsset& info, const CacheListing& fileList) = 0;
    virtual std::vector<std::string> CreateNotExistFileListInStorage() = 0;
    virtual Engine::Status UpdateBundleVersion(const DTODownloadAsset& info) = 0;
    virtual std::optional<DownloadAssetFileSaveData> FindFileSaveData(const std::string& assetName) = 0;
    virtual Engine::Status UpdateCSVData(const std::string& version, const std::string& fileName) = 0;
    virtual void DestorySaveData() = 0;
    virtual Engine::Status UpdateNeedDownloadFlag(const IBundleCSV& csv) = 0;
    virtual bool IsExistCacheFindFromSaveData(const std::string& bundleName) = 0;
    virtual std::string FetchHashFromSaveData(const std::string& bundleName) = 0;
};

// Remembers across runs which resource version and catalogue file a catalogue belongs to and
// which file (by hash) each bundle has in the cache.
class DownloadAssetVersionManager : public IDownloadAssetVersionManager {
public:
    // Loads the save file; one that cannot be read is deleted.
    explicit DownloadAssetVersionManager(std::unique_ptr<IDownloadAssetSaveDataController> save);

    DownloadAssetSaveData& data() override { return _data; }
    [[nodiscard]] std::string resourceVersion() override { return _data.resourceVersion; }
    Engine::Status ExecuteSave(const std::string& version, const std::string& fileName) override;
    bool IsNeedUpdateVersion(const std::string& version) override { return _data.resourceVersion != version; }
    bool IsNeedDownloadCSV(const std::string& version) override;
    bool IsNeedDownloadBundle(const DTODownloadAsset& info) override;
    bool IsNeedDownloadBundle(const DTODownloadAsset& info, const CacheListing& fileList) override;
    std::vector<std::string> CreateNotExistFileListInStorage() override;
    Engine::Status UpdateBundleVersion(const DTODownloadAsset& info) override;
    std::optional<DownloadAssetFileSaveData> FindFileSaveData(const std::string& assetName) override;
    void DestorySaveData() override;
    Engine::Status UpdateNeedDownloadFlag(const IBundleCSV& csv) override;
    bool IsExistCacheFindFromSaveData(const std::string& bundleName) override;
    std::string FetchHashFromSaveData(const std::string& bundleName) override;

protected:
    bool CheckNeedDownloadFromSaveData(const DTODownloadAsset& info) const;
    // Records the catalogue's resource version and file, then saves.
    Engine::Status RecordCSVData(const std::string& version, const std::string& fileName);
    Engine::Status SaveVersions();

    std::unique_ptr<IDownloadAssetSaveDataController> _save;
    DownloadAssetSaveData _data;
};

class InitialDownloadAssetVersionManager : public DownloadAssetVersionManager {
public:
    explicit InitialDownloadAssetVersionManager(const std::string& fileName)
        : DownloadAssetVersionManager(std::make_unique<DownloadAssetSaveDataController>(fileName)) {}
    Engine::Status UpdateCSVData(const std::string& version, const std::string& fileName) override {
        return RecordCSVData(version, fileName);
    }
};

class PartialDownloadAssetVersionManager : public DownloadAssetVersionManager {
public:
    explicit PartialDownloadAssetVersionManager(const std::string& fileName)
        : DownloadAssetVersionManager(std::make_unique<DownloadAssetSaveDataController>(fileName)) {}
    Engine::Status UpdateCSVData(const std::string& version, const std::string& fileName) override {
        return RecordCSVData(version, fileName);
    }
};

class InitialStreamingAssetsDownloadAssetVersionManager : public InitialDownloadAssetVersionManager {
public:
    using InitialDownloadAssetVersionManager::InitialDownloadAssetVersionManager;
};

class PartialStreamingAssetsDownloadAssetVersionManager : public PartialDownloadAssetVersionManager {
public:
    using PartialDownloadAssetVersionManager::PartialDownloadAssetVersionManager;
};

// Bundles of the project's own resources: nothing is ever needed and nothing is stored.
class LocalDownloadAssetVersionManager : public IDownloadAssetVersionManager {
public:
    DownloadAssetSaveData& data() override { return _data; }
    [[nodiscard]] std::string resourceVersion() override { return _data.resourceVersion; }
    Engine::Status ExecuteSave(const std::string&, const std::string&) override { return Engine::Success(); }
    bool IsNeedUpdateVersion(const std::string&) override { return false; }
    bool IsNeedDownloadCSV(const std::string&) override { return false; }
    bool IsNeedDownloadBundle(const DTODownloadAsset&) override { return false; }
    bool IsNeedDownloadBundle(const DTODownloadAsset&, const CacheListing&) override { return false; }
    std::vector<std::string> CreateNotExistFileListInStorage() override { return {}; }
    Engine::Status UpdateBundleVersion(const DTODownloadAsset&) override { return Engine::Success(); }
    std::optional<DownloadAssetFileSaveData> FindFileSaveData(const std::string&) override {
        return DownloadAssetFileSaveData{};
    }
    Engine::Status UpdateCSVData(const std::string&, const std::string&) override {
        return Engine::Success();
    }
    void DestorySaveData() override {}
    Engine::Status UpdateNeedDownloadFlag(const IBundleCSV&) override { return Engine::Success(); }
    bool IsExistCacheFindFromSaveData(const std::string&) override { return false; }
    std::string FetchHashFromSaveData(const std::string&) override { return {}; }

private:
    DownloadAssetSaveData _data;
};

}  // namespace Zelvin::Networking::DownloadAsset
