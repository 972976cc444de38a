#pragma once

#include <string_view>

#include "masterdata/accessors/IAssetDelivery.h"
#include "masterdata/accessors/IMasterDataLoader.h"

namespace Zelvin::MasterData {

inline constexpr std::string_view MASTER_BUNDLE_NAME = "master";
inline constexpr std::string_view MASTER_BUNDLE_PATH = "Assets/AssetBundle/initial/master/";

// Reads table files out of the downloaded bundle once asset delivery has it stored; never
// downloads.
class AssetBundleLoader : public MasterDataLoaderBase {
public:
    std::shared_ptr<const Engine::TextAsset> ReadTable(std::string_view path) final;

protected:
    AssetBundleLoader();

    // The table file at `path` in the opened bundle, or none.
    virtual std::shared_ptr<const Engine::TextAsset> LoadContainerFromAssetBundle(
        const LoadBundleData& bundle, std::string_view path) = 0;
};

}  // namespace Zelvin::MasterData
