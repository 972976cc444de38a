#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Singleton.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/IMasterDataLoader.h"
#include "masterdata/accessors/MasterDataLoaderType.h"

namespace Zelvin::Game {

// Where the built-in copies of the binary tables live among the built-in resources: beside, not
// inside, "master", whose "master/chara" and name tables are CSV texts of the same names.
inline constexpr std::string_view BUILTIN_TABLE_FOLDER = "masterdata";

// The one place every master table is obtained through: answers from the table cache, or has its
// loader read and parse the table file and caches the result. A table that cannot be reached yet
// is not remembered, so the next request tries again.
class MasterDataManager : public Util::Singleton<MasterDataManager> {
public:
    // Prefix of the load path, never of the cache key.
    const std::string& basePath() const { return _basePath; }
    void SetBasePath(std::string value) { _basePath = std::move(value); }

    MasterData::IMasterDataLoader& loader() { return *_loader; }
    void SetLoader(std::unique_ptr<MasterData::IMasterDataLoader> value) { _loader = std::move(value); }

    // Replaces the loader by a new one of that type; the old loader's settings do not carry over.
    void SettingLoader(MasterDataLoaderType type);

    // Asset delivery has its catalogues prepared and the bundle "master" stored.
    static bool IsReady();

    // The cache key: the name alone for an empty folder, else folder + "/" + name.
    static std::string TableKey(std::string_view csvName, std::string_view path);
    // Where the loader looks for a key: basePath + "/" + key, or the key alone.
    std::string LoadPath(std::string_view key) const;

    // The table `csvName` of folder `path`, or none when it cannot be loaded now. A key already
    // stored with another table type gives none without a load. Parse errors reach the caller
    // and nothing is stored.
    template <class T>
    std::shared_ptr<T> FindOrLoad(std::string_view csvName, std::string_view path) {
        const std::string key = TableKey(csvName, path);
        DTOCache& cache = DTOCache::Instance();
        if (cache.Exists(key)) return cache.Find<T>(key);
        std::shared_ptr<T> container = _loader->Load<T>(LoadPath(key));
        if (!container) return nullptr;
        cache.AddContainer(key, container);
        return container;
    }

private:
    friend class Util::Singleton<MasterDataManager>;
    MasterDataManager();

    std::unique_ptr<MasterData::IMasterDataLoader> CreateLoaderFromDefine() const;

    std::string _basePath;
    std::unique_ptr<MasterData::IMasterDataLoader> _loader;
    MasterDataLoaderType _loaderType = MasterDataLoaderType::ASSET_BUNDLE;
};

}  // namespace Zelvin::Game
