/*
 * Puts the master bundle between the catalogue check and the rest of the login. The check's
 * callback is wrapped by Before, which downloads the bundle, switches the tables to it and only
 * then passes on the answer.
 */
#include "startup/MasterDataStep.h"

#include <memory>
#include <utility>

#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadAssetMasterDataDelivery.h"

namespace MasterDataStep {

std::function<void(bool)> Before(std::function<void(bool missing)> next) {
    // The incoming answer is ignored because it was worked out before the master bundle was
    // fetched; the storage is asked again below.
    return [next = std::move(next)](bool) {
        AppliDownloadAssetManager::Instance().DownloadMasterBundle([next] {
            UseDeliveredTables();
            if (next) next(Zelvin::Game::DownloadAssetManager::Instance().IsExistInitialDownloadAsset());
        });
    };
}

void IsExistInitialDownloadAsset(std::function<void(bool missing)> callback) {
    AppliDownloadAssetManager::Instance().IsExistInitialDownloadAsset(Before(std::move(callback)));
}

void UseDeliveredTables() {
    using Zelvin::Game::MasterDataManager;
    // If the bundle is not in storage, the loader and the cached tables stay as they were.
    if (!Zelvin::Game::DownloadAssetManager::Instance().IsExistInStorage("master")) return;
    // A delivery already in place is kept.
    if (!Zelvin::MasterData::IAssetDelivery::Current())
        Zelvin::MasterData::IAssetDelivery::SetCurrent(
            std::make_shared<Zelvin::Game::DownloadAssetMasterDataDelivery>());
    auto& master = MasterDataManager::Instance();
    master.SettingLoader(Zelvin::Game::MasterDataLoaderType::ASSET_BUNDLE);
    master.SetBasePath({});
    master.loader().SetBundleName("master");
    master.loader().SetBundlePath("Assets/AssetBundle/initial/master/");
    Zelvin::Game::DTOCache::Instance().Clear();
}

}  // namespace MasterDataStep
