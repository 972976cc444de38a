/*
 * Builds the cache keys and load paths of master tables and the loader that reads them. FindOrLoad
 * forms its key with TableKey, asks DTOCache, and on a miss passes LoadPath(key) to the current
 * loader before storing the result. The base path enters only the load path, so changing it or the
 * loader leaves tables already cached in use.
 */
#include "masterdata/accessors/MasterDataManager.h"

#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/LocalResourcesBinaryLoader.h"

namespace Zelvin::Game {

void DTOCache::AddContainer(const std::string& identifier, std::shared_ptr<DTO::IDTOContainer> container) {
    // The first container under a key stays; adding the same key again changes nothing.
    _containers.try_emplace(identifier, std::move(container));
}

std::shared_ptr<DTO::IDTOContainer> DTOCache::Find(const std::string& identifier) const {
    auto it = _containers.find(identifier);
    return it == _containers.end() ? nullptr : it->second;
}

MasterDataManager::MasterDataManager() : _loader(CreateLoaderFromDefine()) {}

std::unique_ptr<MasterData::IMasterDataLoader> MasterDataManager::CreateLoaderFromDefine() const {
    if (_loaderType == MasterDataLoaderType::RESOURCE) {
        return std::make_unique<MasterData::LocalResourcesBinaryLoader>();
    }
    return std::make_unique<MasterData::AssetBundleBinaryLoader>();
}

void MasterDataManager::SettingLoader(MasterDataLoaderType type) {
    // Set first, because CreateLoaderFromDefine reads this member.
    _loaderType = type;
    _loader = CreateLoaderFromDefine();
}

bool MasterDataManager::IsReady() {
    const MasterData::IAssetDelivery* delivery = MasterData::IAssetDelivery::Current();
    return delivery && delivery->IsReady() && delivery->IsExistInStorage(MasterData::MASTER_BUNDLE_NAME);
}

std::string MasterDataManager::TableKey(std::string_view csvName, std::string_view path) {
    std::string key;
    // An empty folder adds no slash: "card" stays "card", while "chara/love" and "3" give
    // "chara/love/3".
    if (!path.empty()) {
        key.reserve(path.size() + 1 + csvName.size());
        key += path;
        key += '/';
    }
    key += csvName;
    return key;
}

std::string MasterDataManager::LoadPath(std::string_view key) const {
    return TableKey(key, _basePath);
}

}  // namespace Zelvin::Game
