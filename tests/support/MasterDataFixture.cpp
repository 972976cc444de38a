/*
 * Feeds master data to tests from table files held in memory, from the built package, or from one
 * bundle opened from bytes. The two fixtures reset the MasterDataManager singleton, point it at
 * their source and clear the accessor registry, then undo this in their destructors. They share
 * that global state, so only one should live at a time. The bundle fake keeps its state to itself
 * and touches no manager.
 */
#include "MasterDataFixture.h"

#include "Assets/AssetBundle.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MasterDataManager.h"

namespace TestSupport {

std::shared_ptr<const Engine::TextAsset> MemoryMasterDataLoader::ReadTable(std::string_view path) {
    std::string key(path);
    ++_totalReads;
    ++_reads[key];
    _requests.push_back(key);
    auto it = _files.find(key);
    return it == _files.end() ? nullptr : it->second;
}

void MemoryMasterDataLoader::Set(const std::string& path, std::vector<std::uint8_t> bytes) {
    // Replaces the whole asset, so one handed out earlier keeps its old bytes through its own
    // shared_ptr.
    _files[path] = std::make_shared<Engine::TextAsset>(path, std::move(bytes));
}

int MemoryMasterDataLoader::Reads(const std::string& path) const {
    auto it = _reads.find(path);
    return it == _reads.end() ? 0 : it->second;
}

MasterDataFixture::MasterDataFixture() {
    using Zelvin::Game::MasterDataManager;
    MasterDataManager::Reset();
    Zelvin::Game::MasterDataAccessor::Clear();
    auto loader = std::make_unique<MemoryMasterDataLoader>();
    // Taken before the move gives the loader away; the pointer is good only while the manager
    // keeps this loader.
    _loader = loader.get();
    MasterDataManager::Instance().SetLoader(std::move(loader));
}

MasterDataFixture::~MasterDataFixture() {
    Zelvin::Game::MasterDataAccessor::Clear();
    Zelvin::Game::DTOCache::Reset();
    Zelvin::Game::MasterDataManager::Reset();
}

BuiltContentMasterData::BuiltContentMasterData(const std::string& builtContent) {
    using Zelvin::Game::MasterDataManager;
    Engine::Application::SetPackagePath(builtContent + "/package");
    MasterDataManager::Reset();
    MasterDataManager::Instance().SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    MasterDataManager::Instance().SetBasePath(std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER));
    Zelvin::Game::MasterDataAccessor::Clear();
}

BuiltContentMasterData::~BuiltContentMasterData() {
    Zelvin::Game::MasterDataAccessor::Clear();
    Zelvin::Game::DTOCache::Reset();
    Zelvin::Game::MasterDataManager::Reset();
    Engine::Resources::Reset();
    Engine::Application::SetPackagePath({});
}

struct FakeAssetDelivery::Bundle final : Zelvin::MasterData::IBundleAssetLoader {
    std::shared_ptr<Engine::AssetBundle> bundle;

    std::shared_ptr<Engine::TextAsset> LoadTextAsset(std::string_view assetName) override {
        return bundle->LoadAsset<Engine::TextAsset>(assetName);
    }
};

FakeAssetDelivery::~FakeAssetDelivery() {
    if (_open) _open->bundle->Unload(true);
}

void FakeAssetDelivery::SetBundle(std::string name, std::vector<std::uint8_t> bytes) {
    // Call before the first FindOrLoadBundle: once a bundle is open it is kept, and new bytes are
    // not read.
    _name = std::move(name);
    _bytes = std::move(bytes);
}

bool FakeAssetDelivery::IsExistInStorage(std::string_view bundleName) const {
    // Both storage checks share this counter, so one call of each gives 2, whatever they answer.
    ++_storageChecks;
    return stored && bundleName == _name;
}

bool FakeAssetDelivery::IsExistInInitialStorage(std::string_view bundleName) const {
    ++_storageChecks;
    return storedInitial && bundleName == _name;
}

std::optional<Zelvin::MasterData::LoadBundleData> FakeAssetDelivery::FindOrLoadBundle(
    std::string_view bundleName) {
    if (bundleName != _name) return std::nullopt;
    // Opened once and shared by later calls; a failed open leaves _open null and is tried again
    // next time.
    if (!_open) {
        auto opened = Engine::AssetBundle::LoadFromMemory(_bytes);
        if (!opened) return std::nullopt;
        ++_opens;
        _open = std::make_shared<Bundle>();
        _open->bundle = std::move(opened);
    }
    Zelvin::MasterData::LoadBundleData data;
    // With rawData the caller still gets a value, only without a loader, unlike the nullopt for an
    // unknown name.
    if (!rawData) data.assetBundleLoader = _open;
    return data;
}

}  // namespace TestSupport
