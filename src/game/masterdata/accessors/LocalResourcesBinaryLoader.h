#pragma once

#include "masterdata/accessors/IMasterDataLoader.h"

namespace Zelvin::MasterData {

// Reads the built-in resource named by the path itself; bundleName and bundlePath play no part.
class LocalResourcesBinaryLoader : public MasterDataLoaderBase {
public:
    LocalResourcesBinaryLoader() = default;

    std::shared_ptr<const Engine::TextAsset> ReadTable(std::string_view path) override;
};

// The same loader under the other name; nothing selects it.
class LocalAssetBundleBinaryLoader final : public LocalResourcesBinaryLoader {
public:
    LocalAssetBundleBinaryLoader() = default;
};

}  // namespace Zelvin::MasterData
