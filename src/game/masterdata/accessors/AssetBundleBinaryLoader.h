#pragma once

#include "masterdata/accessors/AssetBundleLoader.h"

namespace Zelvin::MasterData {

// The loader of the running client: the asset bundlePath + path + ".bytes" of bundle "master".
class AssetBundleBinaryLoader final : public AssetBundleLoader {
public:
    AssetBundleBinaryLoader() = default;

    // bundlePath and path joined with nothing in between.
    std::string AssetName(std::string_view path) const;

protected:
    std::shared_ptr<const Engine::TextAsset> LoadContainerFromAssetBundle(const LoadBundleData& bundle,
                                                                          std::string_view path) override;
};

}  // namespace Zelvin::MasterData
