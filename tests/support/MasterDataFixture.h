#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/accessors/IAssetDelivery.h"
#include "masterdata/accessors/IMasterDataLoader.h"
#include "masterdata/parsers/BinaryUtil.h"

namespace TestSupport {

// A loader over table files held in memory, by load path; counts every read.
class MemoryMasterDataLoader final : public Zelvin::MasterData::MasterDataLoaderBase {
public:
    std::shared_ptr<const Engine::TextAsset> ReadTable(std::string_view path) override;

    void Set(const std::string& path, std::vector<std::uint8_t> bytes);
    void Remove(const std::string& path) { _files.erase(path); }

    // Reads of this path, found or not.
    int Reads(const std::string& path) const;
    int TotalReads() const { return _totalReads; }
    // Every path asked for, in order.
    const std::vector<std::string>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

private:
    std::map<std::string, std::shared_ptr<const Engine::TextAsset>> _files;
    std::map<std::string, int> _reads;
    std::vector<std::string> _requests;
    int _totalReads = 0;
};

// Master data for a test: installs an in-memory loader as the manager's loader, and at the end
// empties the registry and the table cache and restores the manager. Tables are put by key:
//   master.Put<DTO::DTOCard>("card", {{.id = 1}, {.id = 2}});
//   master.Put<DTO::DTOCharaLove>("chara/love/3", rows);
class MasterDataFixture {
public:
    MasterDataFixture();
    ~MasterDataFixture();
    MasterDataFixture(const MasterDataFixture&) = delete;
    MasterDataFixture& operator=(const MasterDataFixture&) = delete;

    template <class R>
    void Put(const std::string& key, const std::vector<R>& rows) {
        std::vector<std::uint8_t> file;
        for (const R& row : rows) {
            const Zelvin::DTO::Bytes image = Zelvin::DTO::BinaryUtil::ObjectToBytes(row);
            file.insert(file.end(), image.begin(), image.end());
        }
        PutBytes(key, std::move(file));
    }
    // A table file as it is, for broken files.
    void PutBytes(const std::string& key, std::vector<std::uint8_t> bytes) {
        _loader->Set(key, std::move(bytes));
    }
    void Remove(const std::string& key) { _loader->Remove(key); }

    // Loads of the table, found or not.
    int Loads(const std::string& key) const { return _loader->Reads(key); }
    int TotalLoads() const { return _loader->TotalReads(); }
    MemoryMasterDataLoader& Loader() { return *_loader; }

private:
    MemoryMasterDataLoader* _loader;  // owned by the manager
};

// Master data from the tables the content build put in the app package under `builtContent`
// (read through Resources, as a first start without downloads does); everything is forgotten at
// the end, the package path included.
class BuiltContentMasterData {
public:
    explicit BuiltContentMasterData(const std::string& builtContent);
    ~BuiltContentMasterData();
    BuiltContentMasterData(const BuiltContentMasterData&) = delete;
    BuiltContentMasterData& operator=(const BuiltContentMasterData&) = delete;
};

// Asset delivery over one bundle built in memory, with switches for every answer it gives.
class FakeAssetDelivery final : public Zelvin::MasterData::IAssetDelivery {
public:
    bool ready = true;
    bool stored = true;         // in any catalogue
    bool storedInitial = true;  // in the `initial` catalogue
    bool rawData = false;       // the bundle comes without an asset loader

    // The bytes of bundle `name` as the builder wrote them.
    void SetBundle(std::string name, std::vector<std::uint8_t> bytes);

    bool IsReady() const override { return ready; }
    bool IsExistInStorage(std::string_view bundleName) const override;
    bool IsExistInInitialStorage(std::string_view bundleName) const override;
    std::optional<Zelvin::MasterData::LoadBundleData> FindOrLoadBundle(std::string_view bundleName) override;

    int BundleOpens() const { return _opens; }
    int StorageChecks() const { return _storageChecks; }

    ~FakeAssetDelivery() override;

private:
    struct Bundle;
    std::string _name;
    std::vector<std::uint8_t> _bytes;
    std::shared_ptr<Bundle> _open;
    int _opens = 0;
    mutable int _storageChecks = 0;
};

}  // namespace TestSupport
